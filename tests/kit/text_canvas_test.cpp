#include "kit/text_canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCanvas, MeasuresWhatItDrawsAtTheGamesSizes) {
    kit::TextCanvas canvas;
    std::string error;
    ASSERT_TRUE(canvas.Ok(&error)) << error;
    const int w10 = canvas.TextWidth("Music enabled", 10);
    const int w14 = canvas.TextWidth("Music enabled", 14);
    EXPECT_GT(w10, 50);
    EXPECT_LT(w10, 100);
    EXPECT_GT(w14, w10);
    EXPECT_EQ(canvas.TextWidth("", 10), 0);
    EXPECT_EQ(canvas.TextWidth("ab", 12), canvas.TextWidth("a", 12) + canvas.TextWidth("b", 12));

    // Drawn with a clear brush: only the glyphs' pixels change, and none beyond the measured width.
    kit::Surface s(200, 40);
    s.Fill(kit::Rgb565(0, 0, 255));
    canvas.TextOut(s, 10, 5, "Music enabled", 10, kit::Rgb{128, 0, 0});
    int changed = 0, rightmost = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (s.At(x, y) != kit::Rgb565(0, 0, 255)) {
                ++changed;
                rightmost = std::max(rightmost, x);
            }
    EXPECT_GT(changed, 50);
    EXPECT_LE(rightmost, 10 + w10 + 1);
    // Latin-1 letters beyond ASCII have glyphs too.
    EXPECT_GT(canvas.TextWidth("\xE9", 10), 0);
}

}  // namespace
