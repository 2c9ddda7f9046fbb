// Reading little-endian binary data field by field without ever leaving the bytes at hand: the one checked
// reader under the archives, pictures, waves, the level set and the players file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kit {

// A read the bytes left cannot hold: the field's name (empty where the reader gave none), where the read
// began, how many bytes it needed and how many there were.
struct ShortRead {
    std::string_view field;
    std::size_t offset = 0;
    std::size_t needed = 0;
    std::size_t remaining = 0;
    std::size_t size = 0;
};

// A span and a position. Every read checks the bytes that remain first; when they are too few the position
// stays where it was and the handler throws the error of the file being read, naming the field in its own
// words. Each file's reader supplies that handler, so every file says what ran short as it always has.
class FieldReader {
public:
    // Must throw; it is called with what ran short.
    using ShortReadHandler = std::function<void(const ShortRead&)>;

    FieldReader(std::span<const std::uint8_t> bytes, ShortReadHandler on_short_read)
        : bytes_(bytes), on_short_read_(std::move(on_short_read)) {}

    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - pos_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }

    std::uint8_t U8(std::string_view field = {}) {
        Need(1, field);
        return bytes_[pos_++];
    }
    std::int8_t I8(std::string_view field = {}) { return static_cast<std::int8_t>(U8(field)); }
    std::uint16_t U16(std::string_view field = {}) {
        Need(2, field);
        const auto v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
        pos_ += 2;
        return v;
    }
    std::int16_t I16(std::string_view field = {}) { return static_cast<std::int16_t>(U16(field)); }
    std::uint32_t U32(std::string_view field = {}) {
        Need(4, field);
        const std::uint32_t v = static_cast<std::uint32_t>(bytes_[pos_]) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
        pos_ += 4;
        return v;
    }
    std::int32_t I32(std::string_view field = {}) { return static_cast<std::int32_t>(U32(field)); }

    // The next `count` bytes as a view into the same buffer.
    std::span<const std::uint8_t> Bytes(std::size_t count, std::string_view field = {}) {
        Need(count, field);
        auto view = bytes_.subspan(pos_, count);
        pos_ += count;
        return view;
    }
    std::string_view Chars(std::size_t count, std::string_view field = {}) {
        auto view = Bytes(count, field);
        return {reinterpret_cast<const char*>(view.data()), view.size()};
    }
    // A length byte and that many characters; a short read of either is the field's.
    std::string_view ShortString(std::string_view field = {}) { return Chars(U8(field), field); }

    void Skip(std::size_t count, std::string_view field = {}) {
        Need(count, field);
        pos_ += count;
    }
    // Moves to `position`, which the caller has checked against Size() in its own words.
    void Seek(std::size_t position) {
        if (position > bytes_.size()) throw std::out_of_range("seek past the end of the data");
        pos_ = position;
    }

private:
    void Need(std::size_t count, std::string_view field) const {
        if (count > Remaining()) ShortOf(count, field);
    }
    [[noreturn]] void ShortOf(std::size_t count, std::string_view field) const {
        on_short_read_(ShortRead{field, pos_, count, Remaining(), bytes_.size()});
        throw std::logic_error("a short-read handler returned");
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    ShortReadHandler on_short_read_;
};

}  // namespace kit
