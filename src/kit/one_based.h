// A fixed array indexed from 1, for the game's tables that count from 1 (players, levels, messages, lists of
// things in motion). Index 0 and indexes past N are programming errors.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace kit {

template <typename T, std::size_t N>
class OneBased {
public:
    static constexpr int kSize = static_cast<int>(N);

    T& operator[](int k) {
        assert(k >= 1 && k <= kSize);
        return items_[static_cast<std::size_t>(k - 1)];
    }
    const T& operator[](int k) const {
        assert(k >= 1 && k <= kSize);
        return items_[static_cast<std::size_t>(k - 1)];
    }
    void Fill(const T& value) { items_.fill(value); }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + N; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + N; }

private:
    std::array<T, N> items_{};
};

}  // namespace kit
