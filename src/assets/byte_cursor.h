// The archive decoders' field reader: a read past the end of the data is an ArchiveError.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "assets/archive_error.h"
#include "kit/field_reader.h"

namespace assets {

// A short read throws an ArchiveError without game text ("unexpected end of data ..."), which the decoders
// wrap with the game's text and where it happened.
class ByteCursor : public kit::FieldReader {
public:
    explicit ByteCursor(std::span<const std::uint8_t> bytes) : kit::FieldReader(bytes, &ShortOfData) {}

    void Seek(std::size_t position) {
        if (position > Size())
            throw ArchiveError({}, "offset " + std::to_string(position) + " lies past the end of the data (" +
                                       std::to_string(Size()) + " bytes)");
        kit::FieldReader::Seek(position);
    }

private:
    [[noreturn]] static void ShortOfData(const kit::ShortRead& s) {
        throw ArchiveError({}, "unexpected end of data at offset " + std::to_string(s.offset) + " (needs " +
                                   std::to_string(s.needed) + " bytes, " + std::to_string(s.remaining) + " left)");
    }
};

}  // namespace assets
