/*
 * Decodes packed DIBs and BMP files into 0x00RRGGBB pictures with the top row first. Decode runs
 * the steps in a fixed order: ReadHeader, then CheckFormat, which refuses unsupported or oversized
 * formats before any pixel memory is allocated, then the bit-field masks, ReadPalette, and finally
 * DecodeRle or DecodeUncompressed. Both decoders write through PixelSink, which turns the file's
 * row order into top-first order. Every read goes through ByteCursor, whose short reads throw
 * ArchiveError. AsDibError rewraps those errors so that each failure reaches the caller with the
 * kDibIsInvalid text.
 */
#include "assets/dib.h"

#include <array>
#include <bit>
#include <optional>
#include <string>

#include "assets/archive_error.h"
#include "assets/byte_cursor.h"

namespace assets {
namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0, kBiRle8 = 1, kBiRle4 = 2, kBiBitfields = 3;
// The BMP file header is "BM", the 32-bit file size, two 16-bit reserved fields and the 32-bit
// pixel offset: 2 + 4 + 4 + 4 = 14 bytes.
constexpr std::size_t kFileHeaderSize = 14;

// Faults raised here already carry kDibIsInvalid, so AsDibError passes them through unchanged.
[[noreturn]] void Invalid(const std::string& why) { throw ArchiveError(kDibIsInvalid, why); }

// The fields the decoder needs, made uniform across the core and information layouts. The sides
// are 64-bit so that their product in CheckFormat cannot overflow.
struct DibHeader {
    std::uint32_t header_size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // always positive here; top_down says the row order
    bool top_down = false;
    std::uint16_t bit_count = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t size_image = 0;
    std::uint32_t colors_used = 0;
    std::optional<std::array<std::uint32_t, 3>> masks;  // red, green, blue, when the header carries them
};

// Each of these longer headers starts with the 40-byte fields followed by the red, green and blue
// masks. Whatever follows the masks is skipped.
bool IsKnownLaterHeader(std::uint32_t size) { return size == 52 || size == 56 || size == 108 || size == 124; }

DibHeader ReadHeader(ByteCursor& c) {
    DibHeader h;
    h.header_size = c.U32();
    // The core header has unsigned 16-bit sides and no compression or colour-count field. Those
    // keep their defaults (uncompressed, 0 colours used), and the rows stay bottom-up.
    if (h.header_size == kCoreHeaderSize) {
        h.width = c.U16();
        h.height = c.U16();
        c.U16();  // planes
        h.bit_count = c.U16();
        return h;
    }
    if (h.header_size != kInfoHeaderSize && !IsKnownLaterHeader(h.header_size))
        Invalid("bitmap header size " + std::to_string(h.header_size) + " not supported");
    h.width = c.I32();
    const std::int32_t height = c.I32();
    c.U16();  // planes
    h.bit_count = c.U16();
    h.compression = c.U32();
    h.size_image = c.U32();
    c.Skip(8);  // resolution
    h.colors_used = c.U32();
    c.U32();  // colours important
    // A 52-byte header reads the three masks and skips 52 - 40 - 12 = 0 bytes; a 124-byte header
    // skips 72.
    if (h.header_size > kInfoHeaderSize) {
        h.masks = std::array<std::uint32_t, 3>{c.U32(), c.U32(), c.U32()};
        c.Skip(h.header_size - kInfoHeaderSize - 12);
    }
    // A negative height marks top-down rows. The sign is dropped so that later code sees a
    // positive height, and widening to 64 bits before negating keeps INT32_MIN from overflowing.
    h.top_down = height < 0;
    h.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
    return h;
}

void CheckFormat(const DibHeader& h) {
    const auto bpp = std::to_string(h.bit_count);
    switch (h.compression) {
        case kBiRgb:
            if (h.bit_count != 1 && h.bit_count != 4 && h.bit_count != 8 && h.bit_count != 16 && h.bit_count != 24 &&
                h.bit_count != 32)
                Invalid(bpp + " bits per pixel not supported");
            break;
        case kBiRle8:
            if (h.bit_count != 8) Invalid("RLE8 with " + bpp + " bits per pixel");
            break;
        case kBiRle4:
            if (h.bit_count != 4) Invalid("RLE4 with " + bpp + " bits per pixel");
            break;
        case kBiBitfields:
            if (h.bit_count != 16 && h.bit_count != 32) Invalid("bit fields with " + bpp + " bits per pixel");
            break;
        default:
            Invalid("compression " + std::to_string(h.compression) + " not supported");
    }
    if (h.top_down && (h.compression == kBiRle8 || h.compression == kBiRle4))
        Invalid("a run-length picture cannot be top-down");
    if (h.width < 0) Invalid("negative width");
    // Height needs no sign check because ReadHeader made it non-negative. The product is taken in
    // 64 bits: 2048 x 2048 equals kMaxPicturePixels and passes, while 2049 x 2048 is refused.
    if (h.width > kMaxPictureSide || h.height > kMaxPictureSide || h.width * h.height > kMaxPicturePixels)
        Invalid("picture of " + std::to_string(h.width) + " x " + std::to_string(h.height) + " pixels is too large");
}

// One channel of a bit-field pixel widened to 8 bits: a short channel repeats its bits (5-bit 31 is 255, 24 is
// 198), as common decoders and the surface's own colour expansion do; a wider one keeps its top 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    // shift is the position of the mask's lowest set bit, and bits is the width from there up to
    // its highest, e.g. mask 0x03E0 gives shift 5 and bits 5. A zero mask leaves bits at 0, so the
    // channel reads as 0.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        bits = std::bit_width(m >> shift);
    }
    std::uint32_t Of(std::uint32_t pixel) const {
        if (bits == 0) return 0;
        const std::uint32_t v = (pixel & mask) >> shift;
        if (bits >= 8) return (v >> (bits - 8)) & 0xFF;
        std::uint32_t r = v << (8 - bits);
        // Each pass doubles the filled width. For 5 bits with v = 24, the shift gives 0xC0, then r
        // |= r >> 5 gives 0xC6 = 198. For 2 bits with v = 1: 0x40, then 0x50, then 0x55.
        for (int filled = bits; filled < 8; filled *= 2) r |= r >> filled;
        return r & 0xFF;
    }
};

struct Palette {
    std::array<std::uint32_t, 256> rgb{};
    std::size_t count = 0;
    // An index past the table gives black instead of failing.
    std::uint32_t Colour(std::size_t index) const { return index < count ? rgb[index] : 0; }
};

Palette ReadPalette(ByteCursor& c, const DibHeader& h) {
    Palette p;
    const bool core = h.header_size == kCoreHeaderSize;
    const std::size_t entry_size = core ? 3 : 4;
    std::uint64_t entries = h.colors_used;
    // With 8 bits or fewer, colors_used 0 means the full table for the depth, e.g. 256 entries at
    // 8 bits. Above 8 bits, 0 means no table.
    if (h.bit_count <= 8 && entries == 0) entries = std::uint64_t{1} << h.bit_count;
    // The size is checked once, before the loop, so a huge colors_used fails at once. Entries past
    // 256 are consumed to keep the cursor in place but are not kept.
    if (entries * entry_size > c.Remaining())
        Invalid("colour table of " + std::to_string(entries) + " entries runs past the end");
    for (std::uint64_t i = 0; i < entries; ++i) {
        const std::uint32_t b = c.U8(), g = c.U8(), r = c.U8();
        if (!core) c.U8();
        // The file stores each entry as blue, green, red; here it is packed as 0x00RRGGBB.
        if (i < p.rgb.size()) p.rgb[i] = (r << 16) | (g << 8) | b;
    }
    p.count = std::min<std::uint64_t>(entries, p.rgb.size());
    return p;
}

class PixelSink {
public:
    PixelSink(DecodedPicture& pic, bool top_down) : pic_(pic), top_down_(top_down) {}
    // `file_row` counts rows in the order the file stores them.
    std::uint32_t* Row(std::int64_t file_row) {
        // A bottom-up file stores the last row first: with height 10, file row 0 lands in row 9.
        const std::int64_t y = top_down_ ? file_row : pic_.height - 1 - file_row;
        return pic_.rgb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pic_.width);
    }

private:
    DecodedPicture& pic_;
    bool top_down_;
};

void DecodeUncompressed(ByteCursor& c, const DibHeader& h, const Palette& palette,
                        const std::array<std::uint32_t, 3>& masks, DecodedPicture& pic) {
    const std::uint64_t row_bits = static_cast<std::uint64_t>(h.width) * h.bit_count;
    // Rows are padded to 4 bytes. For 10 pixels at 24 bits, row_bits is 240 and the stride is (240
    // + 31) / 32 * 4 = 28 bytes.
    const std::uint64_t stride = (row_bits + 31) / 32 * 4;
    // The last row need not carry its padding.
    const std::uint64_t needed = stride * static_cast<std::uint64_t>(h.height - 1) + (row_bits + 7) / 8;
    if (needed > c.Remaining())
        Invalid("pixel rows need " + std::to_string(needed) + " bytes, " + std::to_string(c.Remaining()) +
                " are there");
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
    PixelSink sink(pic, h.top_down);
    // All the pixel bytes are taken as one span after the size check, so the loop below indexes
    // them directly.
    const auto base = c.Bytes(static_cast<std::size_t>(needed));
    const auto width = static_cast<std::size_t>(h.width);
    for (std::int64_t row = 0; row < h.height; ++row) {
        const std::uint8_t* src = base.data() + static_cast<std::size_t>(row) * stride;
        std::uint32_t* out = sink.Row(row);
        for (std::size_t x = 0; x < width; ++x) {
            switch (h.bit_count) {
                // Sub-byte pixels are packed most significant bits first: pixel 0 is bit 7 of a
                // 1-bit row, or the high nibble of a 4-bit row.
                case 1: out[x] = palette.Colour((src[x / 8] >> (7 - x % 8)) & 1); break;
                case 4: out[x] = palette.Colour((src[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F); break;
                case 8: out[x] = palette.Colour(src[x]); break;
                case 16: {
                    const std::uint32_t v = src[2 * x] | (src[2 * x + 1] << 8);
                    out[x] = (red.Of(v) << 16) | (green.Of(v) << 8) | blue.Of(v);
                    break;
                }
                case 24: out[x] = (std::uint32_t{src[3 * x + 2]} << 16) | (src[3 * x + 1] << 8) | src[3 * x]; break;
                // CheckFormat allows no other depth, so this case is 32 bits per pixel, read
                // little-endian.
                default: {
                    const std::uint32_t v = src[4 * x] | (src[4 * x + 1] << 8) | (src[4 * x + 2] << 16) |
                                            (std::uint32_t{src[4 * x + 3]} << 24);
                    out[x] = (red.Of(v) << 16) | (green.Of(v) << 8) | blue.Of(v);
                }
            }
        }
    }
}

// RLE8 and RLE4: pairs of (count, value) runs and escapes (0 0 end of line, 0 1 end of bitmap, 0 2 dx dy delta,
// 0 n an absolute run of n pixels padded to a 16-bit boundary). Rows are bottom-up.
void DecodeRle(ByteCursor& c, const DibHeader& h, const Palette& palette, DecodedPicture& pic) {
    const bool rle4 = h.compression == kBiRle4;
    const std::int64_t width = h.width, height = h.height;
    std::int64_t x = 0, row = 0;
    PixelSink sink(pic, false);
    // The whole picture is filled first, so any pixel the stream never reaches already holds
    // colour 0.
    for (std::int64_t y = 0; y < height; ++y) std::fill_n(sink.Row(y), width, palette.Colour(0));
    auto put = [&](std::uint32_t index) {
        // A pixel past the right edge or the bottom is counted but not written, so x still
        // advances.
        if (x < width && row < height) sink.Row(row)[x] = palette.Colour(index);
        ++x;
    };
    // The loop ends once every row is done or fewer than two bytes remain; a truncated stream is
    // not an error.
    while (row < height && c.Remaining() >= 2) {
        const std::uint8_t count = c.U8(), value = c.U8();
        if (count > 0) {
            // In RLE4 a run alternates the high and low nibbles of value: count 3 with value 0x12
            // gives indices 1, 2, 1. The run also stops at the right edge.
            for (int i = 0; i < count && x < width; ++i) put(rle4 ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            continue;
        }
        if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (c.Remaining() < 2) return;
            x += c.U8();
            row += c.U8();
        } else {
            // value is the pixel count. RLE4 packs two pixels per byte, so 5 pixels take 3 bytes,
            // padded to 4 to keep the stream on a 16-bit boundary.
            const std::size_t bytes = rle4 ? (value + 1u) / 2 : value;
            const std::size_t padded = bytes + (bytes & 1);
            if (c.Remaining() < bytes) return;
            const auto run = c.Bytes(bytes);
            for (int i = 0; i < value; ++i) put(rle4 ? (run[i / 2] >> (i % 2 == 0 ? 4 : 0)) & 0x0F : run[i]);
            // The padding is skipped only as far as the bytes allow, so a missing final pad byte
            // simply ends the stream.
            c.Skip(std::min(padded - bytes, c.Remaining()));
        }
    }
}

// The DIB in `bytes`; its pixels start at `pixel_offset` from the start of `whole` when that is set.
DecodedPicture Decode(std::span<const std::uint8_t> dib, std::span<const std::uint8_t> whole,
                      std::optional<std::size_t> pixel_offset) {
    DecodedPicture pic;
    if (dib.empty()) return pic;
    ByteCursor c(dib);
    const DibHeader h = ReadHeader(c);
    CheckFormat(h);
    std::array<std::uint32_t, 3> masks{};
    if (h.compression == kBiBitfields) {
        // When bit fields come with a 40-byte header, the three masks follow the header, before
        // any colour table. Longer headers have already supplied them.
        masks = h.masks ? *h.masks : std::array<std::uint32_t, 3>{c.U32(), c.U32(), c.U32()};
    } else if (h.bit_count == 16) {
        // Without bit fields, 16 bits per pixel means 5-5-5 and 32 bits means 8-8-8.
        masks = {0x7C00, 0x03E0, 0x001F};
    } else if (h.bit_count == 32) {
        masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }
    const Palette palette = ReadPalette(c, h);
    // A zero side returns an empty picture, but only after the header and colour table have passed
    // their checks.
    if (h.width == 0 || h.height == 0) return pic;

    // The pixels follow the colour table unless a BMP offset was given. That offset counts from
    // the first byte of the whole file.
    ByteCursor pixels = c;
    if (pixel_offset) {
        pixels = ByteCursor(whole);
        pixels.Seek(*pixel_offset);
    }
    if (h.compression == kBiRle8 || h.compression == kBiRle4) {
        // RLE data is limited to size_image when it is set, clipped to the bytes that are there.
        // The new cursor stops DecodeRle at that boundary.
        const std::size_t size = h.size_image != 0 ? std::min<std::size_t>(h.size_image, pixels.Remaining())
                                                   : pixels.Remaining();
        pixels = ByteCursor(pixels.Bytes(size));
    }
    pic.width = static_cast<int>(h.width);
    pic.height = static_cast<int>(h.height);
    // CheckFormat bounded this product, so both the allocation and the int casts above stay in
    // range.
    pic.rgb.assign(static_cast<std::size_t>(h.width * h.height), 0);
    if (h.compression == kBiRle8 || h.compression == kBiRle4)
        DecodeRle(pixels, h, palette, pic);
    else
        DecodeUncompressed(pixels, h, palette, masks, pic);
    return pic;
}

// Any shortage of bytes inside a bitmap is the bitmap's fault: report it with the game's text.
template <typename F>
DecodedPicture AsDibError(F&& decode) {
    try {
        return decode();
    } catch (const ArchiveError& e) {
        // A fault that already carries the game text passes unchanged. A short read from
        // ByteCursor has none, so it is rewrapped with its detail kept.
        if (e.GameText() == kDibIsInvalid) throw;
        throw ArchiveError(kDibIsInvalid, e.Detail());
    }
}

}  // namespace

DecodedPicture DecodeDib(std::span<const std::uint8_t> packed) {
    return AsDibError([&] { return Decode(packed, packed, std::nullopt); });
}

DecodedPicture DecodeBitmapFile(std::span<const std::uint8_t> file) {
    return AsDibError([&] {
        ByteCursor c(file);
        if (c.Chars(2) != "BM") Invalid("a bitmap file must start with \"BM\"");
        c.Skip(8);  // file size and two reserved fields: files in the wild get them wrong
        const std::uint32_t offset = c.U32();
        // The DIB starts right after the file header, while the pixel offset still counts from the
        // file's first byte, so Decode receives both spans.
        const auto dib = file.subspan(kFileHeaderSize);
        if (dib.empty()) Invalid("bitmap file without a bitmap header");
        return Decode(dib, file, offset != 0 ? std::optional<std::size_t>(offset) : std::nullopt);
    });
}

}  // namespace assets
