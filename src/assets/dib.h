// Decoding Windows bitmaps: packed DIBs (information header, colour table, pixels) and BMP files.
#pragma once

#include <cstdint>
#include <span>

#include "assets/picture.h"

namespace assets {

// Pictures larger than this are refused: no game picture comes near, and it bounds what bad data can allocate.
inline constexpr int kMaxPictureSide = 32768;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 22;

// A packed DIB: a 12-byte core header or a 40-byte information header (or a later, longer one: 52, 56, 108 and
// 124 bytes, read as the 40-byte one plus its masks), the colour table, then the pixels. 1, 4, 8, 16, 24 and 32
// bits per pixel; uncompressed, RLE8, RLE4 or bit fields; rows bottom-up or top-down. No bytes at all give an
// empty picture. Anything else, or a size or offset that does not fit the bytes, throws ArchiveError with the
// text "DIB is invalid" and a detail saying what is wrong.
//
// Where files differ in practice the decoder is lenient the way common decoders are: a palette index past the
// colour table is black; RLE data that ends early or skips pixels (end of line, delta, end of bitmap) leaves
// those pixels in colour 0 of the table; run pixels past the right edge are dropped.
DecodedPicture DecodeDib(std::span<const std::uint8_t> packed);

// A complete BMP file: the 14-byte file header ("BM", sizes, offset of the pixels) and a DIB. The pixel offset
// is honoured when it is set; 0 means the pixels follow the colour table.
DecodedPicture DecodeBitmapFile(std::span<const std::uint8_t> file);

}  // namespace assets
