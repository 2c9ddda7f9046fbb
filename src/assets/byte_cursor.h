// Reading little-endian binary data field by field without ever leaving the bytes at hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "assets/archive_error.h"

namespace assets {

// A span and a position. Every read checks the bytes that remain first and throws an ArchiveError without game
// text ("unexpected end of data ...") when they are too few; the position then stays where it was.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

    std::uint8_t U8() { Need(1); return bytes_[pos_++]; }
    std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
    std::uint16_t U16() {
        Need(2);
        const auto v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint32_t U32() {
        Need(4);
        const std::uint32_t v = static_cast<std::uint32_t>(bytes_[pos_]) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

    // The next `count` bytes as a view into the same buffer.
    std::span<const std::uint8_t> Bytes(std::size_t count) {
        Need(count);
        auto view = bytes_.subspan(pos_, count);
        pos_ += count;
        return view;
    }
    std::string_view Chars(std::size_t count) {
        auto view = Bytes(count);
        return {reinterpret_cast<const char*>(view.data()), view.size()};
    }
    // A length byte and that many characters.
    std::string_view ShortString() { return Chars(U8()); }

    void Skip(std::size_t count) { Need(count); pos_ += count; }
    void Seek(std::size_t position) {
        if (position > bytes_.size())
            throw ArchiveError({}, "offset " + std::to_string(position) + " lies past the end of the data (" +
                                       std::to_string(bytes_.size()) + " bytes)");
        pos_ = position;
    }

private:
    void Need(std::size_t count) const {
        if (count > Remaining())
            throw ArchiveError({}, "unexpected end of data at offset " + std::to_string(pos_) + " (needs " +
                                       std::to_string(count) + " bytes, " + std::to_string(Remaining()) +
                                       " left)");
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace assets
