// Bitmap decoding: every variant against ImageMagick's decoding of the same file, the run-length escapes and
// bit fields by hand, and refusal of what is not a bitmap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/archive_error.h"
#include "assets/dib.h"
#include "assets/test_files.h"
#include "kit/byte_writer.h"

namespace assets {
namespace {

using testing::ReadFixture;
using testing::ReadPpm;

class DibFixture : public ::testing::TestWithParam<std::string> {};

// Each fixture was written by ImageMagick; the .ppm beside it is ImageMagick's own reading of it.
TEST_P(DibFixture, DecodesAsImageMagickDoes) {
    const auto file = ReadFixture(GetParam() + ".bmp");
    const DecodedPicture expected = ReadPpm(ReadFixture(GetParam() + ".ppm"));

    const DecodedPicture from_file = DecodeBitmapFile(file);
    ASSERT_EQ(from_file.width, expected.width);
    ASSERT_EQ(from_file.height, expected.height);
    EXPECT_EQ(from_file.rgb, expected.rgb);
    // The same bitmap packed, as "TDIB" stores it: the file without its 14-byte file header.
    EXPECT_EQ(DecodeDib(std::span(file).subspan(14)).rgb, expected.rgb);
}

INSTANTIATE_TEST_SUITE_P(ImageMagick, DibFixture,
                         ::testing::Values("bmp2-1bit", "bmp2-4bit", "bmp2-8bit", "bmp2-24bit", "bmp3-1bit",
                                           "bmp3-4bit", "bmp3-8bit", "bmp3-24bit", "bmp3-32bit", "bmp3-rle8",
                                           "bmp5-16bit-555", "bmp5-16bit-565", "bmp5-24bit", "bmp5-32bit-alpha"),
                         [](const auto& param_info) {
                             std::string name = param_info.param;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

// A packed DIB with a 40-byte header.
struct DibLayout {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bit_count = 8;
    std::uint32_t compression = 0;
    std::uint32_t size_image = 0;
    std::uint32_t header_size = 40;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB
    std::vector<std::uint32_t> masks;    // after the header, for bit fields
    std::vector<std::uint8_t> pixels;
};

DibLayout Layout(std::int32_t width, std::int32_t height, std::uint16_t bit_count, std::uint32_t compression = 0) {
    DibLayout s;
    s.width = width;
    s.height = height;
    s.bit_count = bit_count;
    s.compression = compression;
    return s;
}

std::vector<std::uint8_t> MakeDib(const DibLayout& s) {
    kit::ByteWriter w;
    w.U32(s.header_size);
    w.I32(s.width);
    w.I32(s.height);
    w.U16(1);
    w.U16(s.bit_count);
    w.U32(s.compression);
    w.U32(s.size_image);
    w.U32(0);
    w.U32(0);
    w.U32(static_cast<std::uint32_t>(s.palette.size()));
    w.U32(0);
    for (std::uint32_t i = 40; i < s.header_size; ++i) w.U8(0);
    for (const auto m : s.masks) w.U32(m);
    for (const auto c : s.palette) w.U32(c);
    w.Bytes(s.pixels);
    return w.Take();
}

const std::vector<std::uint32_t> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
constexpr std::uint32_t K = 0x000000, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF;

TEST(Dib, Rle8RunsAbsoluteGroupsAndEveryEscape) {
    DibLayout s;
    s.width = 6;
    s.height = 4;
    s.bit_count = 8;
    s.compression = 1;
    s.palette = kPalette;
    s.pixels = {
        3, 1,              // bottom row: 3 red
        0, 3, 2, 3, 4, 0,  // absolute group of 3 (green, blue, white), padded to an even length
        0, 0,              // end of line
        0, 2, 2, 1,        // delta: right 2, up 1 (skips row 1 and lands in row 2 at x 2)
        2, 4,              // 2 white
        0, 0,              // end of line
        9, 3,              // top row: a run longer than the row is cut at its edge
        0, 1,              // end of bitmap
        5, 1,              // after the end: ignored
    };
    const DecodedPicture pic = DecodeDib(MakeDib(s));
    const std::vector<std::uint32_t> expected = {
        B, B, B, B, B, B,  // top row
        K, K, W, W, K, K,  // row 2 from the top: the delta, then 2 white
        K, K, K, K, K, K,  // skipped: colour 0
        R, R, R, G, B, W,  // bottom row
    };
    EXPECT_EQ(pic.rgb, expected);
}

TEST(Dib, Rle4RunsAlternateNibblesAndAbsoluteGroupsPadToWords) {
    DibLayout s;
    s.width = 7;
    s.height = 2;
    s.bit_count = 4;
    s.compression = 2;
    s.palette = kPalette;
    s.pixels = {
        5, 0x12,              // bottom row: red green red green red
        0, 0,                 // end of line
        0, 5, 0x34, 0x12, 0x30, 0,  // absolute 5 nibbles: blue white red green blue, 3 bytes padded to 4
        0, 1,
    };
    const DecodedPicture pic = DecodeDib(MakeDib(s));
    const std::vector<std::uint32_t> expected = {
        B, W, R, G, B, K, K,  // top row
        R, G, R, G, R, K, K,  // bottom row
    };
    EXPECT_EQ(pic.rgb, expected);
}

TEST(Dib, RleDataEndingEarlyLeavesColourZero) {
    DibLayout s;
    s.width = 3;
    s.height = 1;
    s.bit_count = 8;
    s.compression = 1;
    s.palette = {W, R};
    s.pixels = {1, 1, 0, 5, 1};  // one red, then an absolute group cut short
    EXPECT_EQ(DecodeDib(MakeDib(s)).rgb, (std::vector<std::uint32_t>{R, W, W}));
}

TEST(Dib, BitFieldsAfterAnInfoHeaderAndTopDownRows) {
    DibLayout s;
    s.width = 2;
    s.height = -2;
    s.bit_count = 16;
    s.compression = 3;
    s.masks = {0xF800, 0x07E0, 0x001F};
    // Top row first because the height is negative: red, green / blue, white in RGB565.
    s.pixels = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0xFF, 0xFF};
    EXPECT_EQ(DecodeDib(MakeDib(s)).rgb, (std::vector<std::uint32_t>{R, G, B, W}));

    DibLayout t;
    t.width = 1;
    t.height = 1;
    t.bit_count = 32;
    t.compression = 3;
    t.masks = {0x000003FF, 0x000FFC00, 0};
    t.pixels = {0xFF, 0x03, 0x00, 0x00};  // 10-bit red at full, green 0, no blue mask
    EXPECT_EQ(DecodeDib(MakeDib(t)).rgb, (std::vector<std::uint32_t>{R}));
}

TEST(Dib, PaletteIndexPastTheTableIsBlack) {
    DibLayout s;
    s.width = 2;
    s.height = 1;
    s.bit_count = 8;
    s.palette = {W};
    s.pixels = {0, 7, 0, 0};
    EXPECT_EQ(DecodeDib(MakeDib(s)).rgb, (std::vector<std::uint32_t>{W, K}));
}

TEST(Dib, EmptyDataOrZeroSizeGivesAnEmptyPicture) {
    EXPECT_TRUE(DecodeDib({}).Empty());
    EXPECT_TRUE(DecodeDib(MakeDib(Layout(0, 5, 24))).Empty());
}

TEST(Dib, RefusesWhatItCannotDecodeAsDibIsInvalid) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    DibLayout good;
    good.width = 2;
    good.height = 2;
    good.bit_count = 24;
    good.pixels = std::vector<std::uint8_t>(16);
    auto with = [&](auto change) {
        DibLayout changed = good;
        change(changed);
        return MakeDib(changed);
    };
    const std::vector<Case> cases = {
        {"header size 64", with([](DibLayout& s) { s.header_size = 64; })},
        {"header size 0", with([](DibLayout& s) { s.header_size = 0; })},
        {"JPEG compression", with([](DibLayout& s) { s.compression = 4; })},
        {"RLE8 at 24 bits", with([](DibLayout& s) { s.compression = 1; })},
        {"2 bits per pixel", with([](DibLayout& s) { s.bit_count = 2; })},
        {"negative width", with([](DibLayout& s) { s.width = -2; })},
        {"too large", with([](DibLayout& s) { s.width = s.height = 30000; })},
        {"rows cut short", with([](DibLayout& s) { s.pixels.resize(10); })},
        {"colour table past the end", with([](DibLayout& s) { s.bit_count = 8; s.pixels.clear(); })},
        {"top-down RLE", with([](DibLayout& s) { s.bit_count = 8; s.compression = 1; s.height = -2; })},
        {"header cut short", std::vector<std::uint8_t>{40, 0, 0, 0, 2, 0}},
    };
    for (const auto& c : cases) {
        try {
            DecodeDib(c.bytes);
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const ArchiveError& e) {
            EXPECT_STREQ(e.what(), "DIB is invalid") << c.what;
            EXPECT_FALSE(e.Detail().empty()) << c.what;
        }
    }
}

TEST(Dib, BitmapFileHonoursItsPixelOffset) {
    DibLayout s;
    s.width = 1;
    s.height = 1;
    s.bit_count = 24;
    s.pixels = {0x33, 0x22, 0x11, 0};
    const auto dib = MakeDib(s);
    kit::ByteWriter file;
    file.Chars("BM");
    file.U32(0);
    file.U32(0);
    file.U32(static_cast<std::uint32_t>(14 + dib.size() - 4 + 6));  // six bytes of gap before the pixels
    file.Bytes(std::span(dib).first(dib.size() - 4));
    file.Bytes(std::vector<std::uint8_t>(6, 0xEE));
    file.Bytes(std::span(dib).last(4));
    EXPECT_EQ(DecodeBitmapFile(file.Data()).rgb, (std::vector<std::uint32_t>{0x112233}));

    file.PatchU32(10, 5000);
    EXPECT_THROW(DecodeBitmapFile(file.Data()), ArchiveError);
}

}  // namespace
}  // namespace assets
