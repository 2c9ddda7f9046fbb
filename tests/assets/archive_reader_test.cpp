// The archive layout: resource header, object stream, every value tag, properties in any order, and clean
// refusal of everything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/archive_error.h"
#include "assets/archive_reader.h"
#include "assets/archive_writer.h"
#include "assets/stream_builder.h"
#include "kit/byte_writer.h"

namespace assets {
namespace {

using testing::StreamBuilder;

// Two pixels in one row, 0x112233 then 0x445566; several tests compare decoded rgb against exactly
// these two values.
std::vector<std::uint8_t> TinyDib() { return EncodeDib24(2, 1, std::vector<std::uint32_t>{0x112233, 0x445566}); }

// Expects `read` to throw an ArchiveError and returns it.
template <typename F>
ArchiveError Refusal(F&& read) {
    try {
        read();
    } catch (const ArchiveError& e) {
        return e;
    }
    // Reached only when read returns normally; ADD_FAILURE does not stop the test, so an error
    // with empty fields is returned to let the caller's own checks run on and fail as well.
    ADD_FAILURE() << "no error";
    return ArchiveError({}, {});
}

TEST(ArchiveReader, RefusesABadResourceHeaderOrStreamAsInvalidStreamFormat) {
    // An empty picture archive is the baseline; each case below either changes one byte of it or
    // replaces it with other bytes.
    const auto good = WritePictureArchive({});
    auto changed = [&](std::size_t at, std::uint8_t value) {
        auto b = good;
        b[at] = value;
        return b;
    };
    // The bytes 0xFF, 10, 0 are followed by 197 'A' bytes, so the name never reaches its
    // terminating zero before the data runs out.
    std::vector<std::uint8_t> unterminated_name = {0xFF, 10, 0};
    unterminated_name.resize(200, 'A');
    // With the 12-character name, offset 10 + 12 = 22 is the first byte of the TPF0 signature in
    // this header, so writing 'X' there removes it.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty file", {}},
        {"first byte", changed(0, 0xFE)},
        {"resource type", changed(1, 11)},
        {"name without its end", unterminated_name},
        {"header cut short", std::vector<std::uint8_t>(good.begin(), good.begin() + 17)},
        {"no TPF0", changed(10 + std::string_view("TDXIMAGELIST").size(), 'X')},
    };
    for (const auto& [what, bytes] : cases) {
        // Every case must give the same short what() text, while Detail() begins with the file
        // name passed to the reader.
        const ArchiveError e = Refusal([&] { ReadPictureArchive(bytes, "meniu.dxg"); });
        EXPECT_STREQ(e.what(), "Invalid stream format") << what;
        EXPECT_TRUE(e.Detail().starts_with("meniu.dxg: ")) << what << ": " << e.Detail();
    }
}

TEST(ArchiveReader, ReadsEveryValueTagWithPropertiesInAnyOrder) {
    // 1024 bytes hold 256 four-byte entries; only the last entry is filled.
    std::vector<std::uint8_t> table(1024);
    table[4 * 255 + 0] = 0x30;  // blue
    table[4 * 255 + 2] = 0x10;  // red
    StreamBuilder b;
    // The colour table comes before the List collection it belongs to, so the reader must not rely
    // on the order of root properties.
    b.Start(0xF2).Prop("List.ColorTable").Binary(table).Prop("List").Tag(ValueTag::kCollection);
    // An item index before the item, integers of every width, a long string, properties backwards.
    b.Int8(0).Tag(ValueTag::kList);
    // TransparentColor is given as a plain integer here rather than as a colour name.
    b.Prop("TransparentColor").Int32(0x00332211).Prop("Transparent").Bool(false).Prop("SystemMemory").Bool(true);
    // -300 does not fit in 8 bits, so it needs Int16, while -2 fits in Int8.
    b.Prop("SkipWidth").Int16(-300).Prop("SkipHeight").Int8(-2);
    b.Prop("Picture.Data").Binary(StreamBuilder::PictureData("TDIB", TinyDib()));
    // The two pattern sizes use different integer widths for the same kind of property; Name comes
    // last and as a long string.
    b.Prop("PatternWidth").Int32(1).Prop("PatternHeight").Int16(1).Prop("Name").LongStr("Ball");
    b.End();
    // An item that leaves everything out keeps the defaults.
    b.Tag(ValueTag::kList).End();
    b.End().End().End();

    const PictureArchive a = ReadPictureArchive(b.Take(), "brambulon.dxg");
    EXPECT_TRUE(a.has_color_table);
    // Entry 255 holds the bytes 0x30, 0x00, 0x10, which read as 0x100030: byte 2 lands in bits 16
    // to 23 and byte 0 in bits 0 to 7.
    EXPECT_EQ(a.color_table[255], 0x100030u);
    ASSERT_EQ(a.items.size(), 2u);
    const PictureRecord& ball = a.items[0];
    EXPECT_EQ(ball.name, "Ball");
    EXPECT_EQ(ball.pattern_width, 1);
    EXPECT_EQ(ball.pattern_height, 1);
    EXPECT_EQ(ball.skip_width, -300);
    EXPECT_EQ(ball.skip_height, -2);
    EXPECT_TRUE(ball.system_memory);
    EXPECT_FALSE(ball.transparent);
    EXPECT_EQ(ball.transparent_color, 0x00332211u);
    EXPECT_EQ(ball.picture.rgb, (std::vector<std::uint32_t>{0x112233, 0x445566}));
    const PictureRecord& blank = a.items[1];
    // The second item set no property, so it keeps the defaults: no name, transparent, key 0 and
    // no picture.
    EXPECT_TRUE(blank.name.empty());
    EXPECT_TRUE(blank.transparent);
    EXPECT_EQ(blank.transparent_color, 0u);
    EXPECT_FALSE(blank.has_picture);
}

TEST(ArchiveReader, ColourKeyNamesIncludingSystemColoursAndNone) {
    // Names match regardless of case (CLWHITE) and map to 0x00BBGGRR values, as clMaroon's
    // 0x000080 shows; system colours fall in the 0x80000000 range and clNone reads as 0x1FFFFFFF.
    const std::vector<std::pair<const char*, std::uint32_t>> cases = {
        {"clFuchsia", 0xFF00FF},        {"clBlack", 0x000000},      {"clMaroon", 0x000080},
        {"clSilver", 0xC0C0C0},         {"clAqua", 0xFFFF00},       {"CLWHITE", 0xFFFFFF},
        {"clScrollBar", 0x80000000},    {"clBtnFace", 0x8000000F},  {"clInfoBk", 0x80000018},
        {"clNone", 0x1FFFFFFF},
    };
    for (const auto& [name, value] : cases) {
        StreamBuilder b;
        // A minimal archive with one item whose only property is TransparentColor, given as an
        // identifier.
        b.Start().Prop("List").Tag(ValueTag::kCollection).Tag(ValueTag::kList);
        b.Prop("TransparentColor").Ident(name).End().End().End().End();
        EXPECT_EQ(ReadPictureArchive(b.Take(), "x.dxg").items.at(0).transparent_color, value) << name;
    }
}

TEST(ArchiveReader, PictureClasses) {
    // "TBitmap": a length and a whole BMP file.
    const auto dib = TinyDib();
    // The TBitmap payload is a 4-byte length followed by a complete BMP file: a 14-byte file
    // header and then the DIB.
    kit::ByteWriter bitmap;
    bitmap.U32(static_cast<std::uint32_t>(14 + dib.size()));
    bitmap.Chars("BM");
    // The BMP file-size field repeats that length: 14 header bytes plus the DIB.
    bitmap.U32(static_cast<std::uint32_t>(14 + dib.size()));
    bitmap.U32(0);
    // The pixel data offset is 14 + 40 header bytes; the 24-bit DIB carries no palette, so its
    // pixels follow its 40-byte info header directly.
    bitmap.U32(14 + 40);
    bitmap.Bytes(dib);
    StreamBuilder b;
    b.Start().Prop("List").Tag(ValueTag::kCollection);
    b.Tag(ValueTag::kList).Prop("Picture.Data").Binary(StreamBuilder::PictureData("TBitmap", bitmap.Data())).End();
    b.Tag(ValueTag::kList).Prop("Picture.Data").Binary(StreamBuilder::PictureData("TIcon", {})).End();
    b.Tag(ValueTag::kList).Prop("Picture.Data").Binary(StreamBuilder::PictureData("TDIB", {})).End();
    b.End().End().End();
    const auto items = ReadPictureArchive(b.Take(), "x.dxg").items;
    ASSERT_EQ(items.size(), 3u);
    // The whole BMP file decodes to the same two pixels as the bare DIB.
    EXPECT_EQ(items[0].picture.rgb, (std::vector<std::uint32_t>{0x112233, 0x445566}));
    EXPECT_FALSE(items[1].has_picture);  // another class: no picture, not an error
    EXPECT_TRUE(items[2].has_picture);   // empty data: an empty picture
    EXPECT_TRUE(items[2].picture.Empty());
}

TEST(ArchiveReader, FailuresNameTheFileItemAndProperty) {
    // Builds a one-item archive whose item is named 'ball', lets body add properties after the
    // name, then closes everything that was opened.
    auto picture_item = [](auto body) {
        StreamBuilder b;
        b.Start().Prop("List").Tag(ValueTag::kCollection).Tag(ValueTag::kList).Prop("Name").Str("ball");
        body(b);
        b.End().End().End().End();
        return b.Take();
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string text;
    };
    std::vector<std::uint8_t> bad_dib = TinyDib();
    // Only the lowest byte of the DIB's header-size field changes, from 40 to 64, a size the
    // reader refuses.
    bad_dib[0] = 64;  // header size
    StreamBuilder unknown_root;
    // A property at root level, outside any item, so its message names no item.
    unknown_root.Start().Prop("Foo").Int8(1).End().End();
    // Messages carry as much context as the failure reaches: the file, then the item's index and
    // name, then the property.
    const std::vector<Case> cases = {
        {"unknown item property", picture_item([](StreamBuilder& b) { b.Prop("Foo").Int8(1); }),
         "brambulon.dxg: item 0 'ball': property 'Foo' unknown"},
        {"unknown root property", unknown_root.Take(), "brambulon.dxg: property 'Foo' unknown"},
        {"wrong value type", picture_item([](StreamBuilder& b) { b.Prop("SkipWidth").Str("2"); }),
         "brambulon.dxg: item 0 'ball': property 'SkipWidth': an integer expected, found string"},
        {"unknown colour name", picture_item([](StreamBuilder& b) { b.Prop("TransparentColor").Ident("clPink"); }),
         "brambulon.dxg: item 0 'ball': property 'TransparentColor': unknown colour 'clPink'"},
        {"binary past the end", picture_item([](StreamBuilder& b) { b.Prop("Picture.Data").Tag(ValueTag::kBinary).Byte(99).Byte(0).Byte(0).Byte(0); }),
         "brambulon.dxg: item 0 'ball': property 'Picture.Data': binary value of 99 bytes runs past the end of the file"},
        {"bad bitmap", picture_item([&](StreamBuilder& b) { b.Prop("Picture.Data").Binary(StreamBuilder::PictureData("TDIB", bad_dib)); }),
         "DIB is invalid"},
    };
    for (const auto& c : cases) {
        const ArchiveError e = Refusal([&] { ReadPictureArchive(c.bytes, "brambulon.dxg"); });
        // Only what() is compared here; for the bad bitmap it is just 'DIB is invalid'.
        EXPECT_EQ(e.what(), c.text) << c.what;
    }
    // The bad-bitmap case is read again because its full context is only in Detail(), not in
    // what().
    const ArchiveError dib = Refusal([&] { ReadPictureArchive(cases.back().bytes, "brambulon.dxg"); });
    EXPECT_EQ(dib.Detail(), "brambulon.dxg: item 0 'ball': bitmap header size 64 not supported");
}

TEST(ArchiveReader, SoundArchiveRefusesPictureOnlyPropertiesAndBrokenWaves) {
    StreamBuilder with_table;
    // List.ColorTable is accepted only in picture archives; in a sound archive it is reported as
    // an unknown property.
    with_table.Start().Prop("List.ColorTable").Binary(std::vector<std::uint8_t>(1024)).End().End();
    EXPECT_STREQ(Refusal([&] { ReadSoundArchive(with_table.Take(), "sounds.dxg"); }).what(),
                 "sounds.dxg: property 'List.ColorTable' unknown");

    SoundEntry broken;
    broken.name = "boom";
    broken.wave = EncodeWavePcm16(22050, 1, std::vector<std::int16_t>(4));
    // In the standard RIFF layout, with 'fmt ' as the first chunk, offset 20 holds the format
    // code.
    broken.wave[20] = 3;  // floating-point format
    EXPECT_STREQ(Refusal([&] { ReadSoundArchive(WriteSoundArchive({&broken, 1}), "sounds.dxg"); }).what(),
                 "sounds.dxg: item 0 'boom': broken wave file: format 3 is not PCM");
}

TEST(ArchiveReader, NegativeMaxPlayingCountReadsAsNoLimit) {
    SoundEntry s;
    s.max_playing_count = -4;
    // -4 is written as given and read back as 0, the value that means no limit.
    EXPECT_EQ(ReadSoundArchive(WriteSoundArchive({&s, 1}), "sounds.dxg").at(0).max_playing_count, 0);
}

TEST(ArchiveReader, EveryTruncationFailsCleanly) {
    std::vector<PictureEntry> pictures(2);
    pictures[0].name = "a";
    pictures[0].dib = TinyDib();
    pictures[1].name = "b";
    pictures[1].transparent_color = 0x123456;
    const auto picture_bytes = WritePictureArchive(pictures);
    SoundEntry sound;
    sound.name = "s";
    sound.wave = EncodeWavePcm16(8000, 1, std::vector<std::int16_t>(3, 7));
    const auto sound_bytes = WriteSoundArchive({&sound, 1});

    // Every prefix shorter than the whole file, from 0 bytes upward, must end in an ArchiveError
    // rather than a crash, another exception or a successful read.
    for (std::size_t n = 0; n < picture_bytes.size(); ++n)
        EXPECT_THROW(ReadPictureArchive(std::span(picture_bytes).first(n), "p.dxg"), ArchiveError) << n;
    for (std::size_t n = 0; n < sound_bytes.size(); ++n)
        EXPECT_THROW(ReadSoundArchive(std::span(sound_bytes).first(n), "s.dxg"), ArchiveError) << n;
}

// Run-length pictures are huge for their bytes: a few hundred bytes must not make the reader allocate gigabytes.
TEST(ArchiveReader, RefusesPicturesTooLargeTogether) {
    kit::ByteWriter dib;  // 2048 x 2048 RLE8, nothing but "end of bitmap"
    // BITMAPINFOHEADER: header size 40, width 2048, height 2048.
    for (const std::uint32_t v : {40u, 2048u, 2048u}) dib.U32(v);
    dib.U16(1);
    dib.U16(8);
    // Compression 1 (RLE8), image size 2 bytes, two zero resolution fields, one colour used and
    // none marked important.
    for (const std::uint32_t v : {1u, 2u, 0u, 0u, 1u, 0u}) dib.U32(v);
    dib.U32(0);  // the one colour
    // The RLE escape 0, 1 ends the bitmap at once, so two data bytes describe 2048 x 2048 =
    // 4194304 pixels.
    dib.U8(0);
    dib.U8(1);
    std::vector<PictureEntry> entries(4);
    for (auto& s : entries) s.dib = dib.Data();
    // Four such pictures make 4 x 4194304 = 16777216 pixels, exactly the limit, and still load.
    EXPECT_EQ(ReadPictureArchive(WritePictureArchive(entries), "big.dxg").items.size(), 4u);
    // A fifth copy pushes the total past the limit, and the error names item 4, the first one that
    // does not fit.
    entries.emplace_back(entries[0]);
    EXPECT_EQ(std::string(Refusal([&] { ReadPictureArchive(WritePictureArchive(entries), "big.dxg"); }).what()),
              "big.dxg: item 4: the pictures hold more than 16777216 pixels together");
}

TEST(ArchiveReader, MissingFileNamesItsPath) {
    const ArchiveError e = Refusal([] { ReadWholeFile("/nonexistent/brambulon.dxg"); });
    // The message gives the path, then the reason, then the system's error text for a missing
    // file.
    EXPECT_EQ(std::string(e.what()), "/nonexistent/brambulon.dxg: cannot open the file: No such file or directory");
}

}  // namespace
}  // namespace assets
