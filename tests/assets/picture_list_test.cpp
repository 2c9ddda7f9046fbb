// The picture list: look-up by name and index, the cutting into patterns, and drawing with the colour key.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "assets/archive_error.h"
#include "assets/archive_writer.h"
#include "assets/picture_list.h"
#include "kit/color.h"

namespace assets {
namespace {

// Builds an entry whose DIB is one colour over width × height pixels, leaving every pattern and
// transparency field at its default; the pixel count is multiplied in int before the cast.
PictureEntry Solid(const std::string& name, int width, int height, std::uint32_t rgb) {
    PictureEntry s;
    s.name = name;
    s.dib = EncodeDib24(width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), rgb));
    return s;
}

// Calling Prepare before loading makes the load convert each item at once, as the last test shows;
// passing false leaves the items unconverted, so drawing them does nothing.
PictureList Loaded(const std::vector<PictureEntry>& entries, bool prepare = true) {
    PictureList list;
    if (prepare) list.Prepare();
    list.LoadFromMemory(WritePictureArchive(entries), "test.dxg");
    return list;
}

// Find and FindIndex ignore case and take the first match, so "MESAJFOND" hits the entry of width
// 2 at index 1, not the later "MesajFond" of width 3; IndexOf answers -1 for a missing name, where
// FindIndex throws.
TEST(PictureList, FindsByNameWithoutRegardToCaseAndByIndex) {
    const PictureList list = Loaded({Solid("ball", 1, 1, 0), Solid("mesajfond", 2, 1, 0), Solid("MesajFond", 3, 1, 0)});
    EXPECT_EQ(list.Find("MESAJFOND").Width(), 2);  // the first of equal names
    EXPECT_EQ(list.IndexOf("Ball"), 0);
    EXPECT_EQ(list.IndexOf("nothing"), -1);
    EXPECT_EQ(list.FindIndex("mesajFOND"), 1);
    EXPECT_EQ(list.Items(2).Width(), 3);
    // A missing name fails the same way whether the item or its index is asked for.
    const auto error_of = [](auto&& lookup) -> std::string {
        try {
            lookup();
        } catch (const ArchiveError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(error_of([&] { list.Find("explozie"); }), "Image 'explozie' not found");
    EXPECT_EQ(error_of([&] { list.FindIndex("explozie"); }), "Image 'explozie' not found");
    // An index past the end fails with std::out_of_range rather than ArchiveError, and the message
    // carries the index.
    try {
        list.Items(3);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (3)");
    }
}

// A load drops every earlier item, bytes that are not an archive throw and leave the list empty,
// and a path that cannot be read also throws ArchiveError.
TEST(PictureList, LoadReplacesEveryItemAndAFailedLoadLeavesItEmpty) {
    PictureList list = Loaded({Solid("a", 1, 1, 0), Solid("b", 1, 1, 0)});
    list.LoadFromMemory(WritePictureArchive(std::vector{Solid("c", 1, 1, 0)}), "next.dxg");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0).Name(), "c");
    EXPECT_THROW(list.LoadFromMemory(std::vector<std::uint8_t>{1, 2, 3}, "bad.dxg"), ArchiveError);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.LoadFromFile("/nonexistent/meniu.dxg"), ArchiveError);
}

TEST(PictureList, CutsPatternsRowByRowWithSkips) {
    struct Case {
        const char* what;
        int width, height, pattern_width, pattern_height, skip_width, skip_height;
        std::vector<std::pair<int, int>> corners;  // of every pattern, in order
    };
    // Patterns per row are (picture width + skip width) div (pattern width + skip width), and the
    // same down the picture. For "rows and columns" the step across is 20 + 5 = 25, giving (50 +
    // 5) div 25 = 2 columns. The step down is 20 + 10 = 30, giving (50 + 10) div 30 = 2 rows. A
    // step of 0 or less, or a pattern larger than the picture, gives no patterns.
    const std::vector<Case> cases = {
        {"four in a row", 160, 40, 40, 40, 0, 0, {{0, 0}, {40, 0}, {80, 0}, {120, 0}}},
        {"skip 2: (160 + 2) div 42 = 3", 160, 40, 40, 40, 2, 0, {{0, 0}, {42, 0}, {84, 0}}},
        {"as large as the picture, skips set", 160, 40, 160, 40, 5, 5, {{0, 0}}},
        {"size 0 means the picture's own", 160, 40, 0, 0, 5, 5, {{0, 0}}},
        {"rows and columns", 50, 50, 20, 20, 5, 10, {{0, 0}, {25, 0}, {0, 30}, {25, 30}}},
        {"width only: one row of full height", 60, 20, 30, 0, 0, 0, {{0, 0}, {30, 0}}},
        {"step that does not advance", 60, 20, 30, 20, -30, 0, {}},
        {"larger than the picture", 30, 20, 40, 40, 0, 0, {}},
    };
    for (const auto& c : cases) {
        PictureEntry s = Solid("p", c.width, c.height, 0);
        s.pattern_width = c.pattern_width;
        s.pattern_height = c.pattern_height;
        s.skip_width = c.skip_width;
        s.skip_height = c.skip_height;
        const PictureList list = Loaded({s});
        const PictureItem& item = list.Items(0);
        // ASSERT ends the whole test at the first case whose count differs, so the cases after it
        // go unchecked.
        ASSERT_EQ(item.PatternCount(), static_cast<int>(c.corners.size())) << c.what;
        for (int i = 0; i < item.PatternCount(); ++i) {
            const kit::Rect r = item.PatternRect(i);
            EXPECT_EQ(std::make_pair(r.x, r.y), c.corners[static_cast<std::size_t>(i)]) << c.what << " pattern " << i;
        }
        EXPECT_EQ(item.SkipWidth(), c.skip_width);
        EXPECT_EQ(item.SkipHeight(), c.skip_height);
    }
}

// A 4 x 1 picture of four 1 x 1 patterns: key colour, red, a colour that only equals the key in RGB565, blue.
PictureEntry Strip(std::uint32_t key, bool transparent) {
    PictureEntry s;
    s.name = "strip";
    s.pattern_width = 1;
    s.pattern_height = 1;
    s.transparent = transparent;
    s.transparent_color = key;
    // 0xFC03FC reduces to 5-bit red 0xFC >> 3 = 31, 6-bit green 0x03 >> 2 = 0 and 5-bit blue 31,
    // which is the same RGB565 value as fuchsia 0xFF00FF.
    s.dib = EncodeDib24(4, 1, std::vector<std::uint32_t>{0xFF00FF, 0xFF0000, 0xFC03FC, 0x0000FF});
    return s;
}

std::vector<kit::Pixel> DrawAll(const PictureItem& item) {
    kit::Surface dst(4, 1);
    // The fill marks the pixels a transparent pattern leaves out; pattern p is drawn at x = p.
    dst.Fill(0x1234);
    for (int p = 0; p < 4; ++p) item.Draw(dst, p, 0, p);
    return dst.Pixels();
}

TEST(PictureList, ColourKeyIsComparedInRgb565) {
    constexpr kit::Pixel under = 0x1234, fuchsia = kit::Rgb565(255, 0, 255), red = kit::Rgb565(255, 0, 0),
                         blue = kit::Rgb565(0, 0, 255);
    // The key 0x00BBGGRR for fuchsia; 0xFC03FC becomes the same RGB565 value and is left out too.
    EXPECT_EQ(DrawAll(Loaded({Strip(0xFF00FF, true)}).Items(0)),
              (std::vector<kit::Pixel>{under, red, under, blue}));
    EXPECT_EQ(DrawAll(Loaded({Strip(0xFF00FF, false)}).Items(0)),
              (std::vector<kit::Pixel>{fuchsia, red, fuchsia, blue}));
    // A system colour or clNone as the key leaves nothing out.
    for (const std::uint32_t key : {0x80000005u, 0x1FFFFFFFu}) {
        EXPECT_FALSE(Loaded({Strip(key, true)}).Items(0).ColorKey().has_value());
        EXPECT_EQ(DrawAll(Loaded({Strip(key, true)}).Items(0)), (std::vector<kit::Pixel>{fuchsia, red, fuchsia, blue}));
    }
}

TEST(PictureList, PatternOutOfRangeOrUnpreparedDrawsNothing) {
    const PictureList list = Loaded({Strip(0, false)});
    const PictureItem& item = list.Items(0);
    ASSERT_EQ(item.PatternCount(), 4);
    kit::Surface dst(4, 1);
    // Patterns below 0, or at the count or above, are ignored by both Draw and DrawAlpha, so the
    // surface stays all zero.
    for (const int pattern : {-1, 4, 1000}) {
        item.Draw(dst, 0, 0, pattern);
        item.DrawAlpha(dst, 0, 0, pattern, 255);
    }
    EXPECT_EQ(dst.Pixels(), std::vector<kit::Pixel>(4, 0));

    // Loaded without Prepare, the item has no converted surface, and Draw leaves the target
    // untouched even for a valid pattern.
    const PictureList unprepared = Loaded({Strip(0, false)}, false);
    unprepared.Items(0).Draw(dst, 0, 0, 1);
    EXPECT_EQ(dst.Pixels(), std::vector<kit::Pixel>(4, 0));
}

TEST(PictureList, DrawIsClippedToTheSurface) {
    PictureEntry s;
    s.name = "square";
    s.transparent = false;
    s.dib = EncodeDib24(2, 2, std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    const PictureList list = Loaded({s});
    kit::Surface dst(2, 2);
    list.Items(0).Draw(dst, -1, 1, 0);  // only the top-right pixel (green) lands, at (0, 1)
    // Pixels are row-major, so index 2 is x 0, y 1.
    EXPECT_EQ(dst.Pixels(), (std::vector<kit::Pixel>{0, 0, kit::Rgb565(0, 255, 0), 0}));
}

TEST(PictureList, DrawAlphaMixesWithWhatIsBeneath) {
    PictureEntry s = Solid("white", 1, 1, 0xFFFFFF);
    s.transparent = false;
    const PictureList list = Loaded({s});
    kit::Surface dst(1, 1);
    // Alpha 0 leaves the black beneath, 128 gives roughly half of full scale in each channel, and
    // 255 replaces what is beneath with white 0xFFFF.
    list.Items(0).DrawAlpha(dst, 0, 0, 0, 0);
    EXPECT_EQ(dst.At(0, 0), 0);
    list.Items(0).DrawAlpha(dst, 0, 0, 0, 128);
    EXPECT_EQ(dst.At(0, 0), kit::Rgb565(132, 130, 132));
    list.Items(0).DrawAlpha(dst, 0, 0, 0, 255);
    EXPECT_EQ(dst.At(0, 0), 0xFFFF);
}

TEST(PictureList, PreparingConvertsEveryItemAndLaterLoadsAtOnce) {
    PictureList list;
    list.LoadFromMemory(WritePictureArchive(std::vector{Solid("a", 2, 1, 0xFF0000)}), "a.dxg");
    // Loading alone leaves items unconverted; Prepare converts the items already loaded, and once
    // the list is prepared a later load converts its new items straight away.
    EXPECT_FALSE(list.Items(0).Prepared());
    list.Prepare();
    EXPECT_TRUE(list.Items(0).Prepared());
    EXPECT_EQ(list.Items(0).Surface().At(1, 0), kit::Rgb565(255, 0, 0));
    list.LoadFromMemory(WritePictureArchive(std::vector{Solid("b", 1, 1, 0)}), "b.dxg");
    EXPECT_TRUE(list.Items(0).Prepared());
}

}  // namespace
}  // namespace assets
