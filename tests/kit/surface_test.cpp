#include "kit/surface.h"

#include <gtest/gtest.h>

namespace {

using kit::Pixel;

kit::Surface Numbered(int w, int h) {
    kit::Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.Set(x, y, static_cast<Pixel>(1 + y * w + x));
    return s;
}

TEST(Surface, BlitsClipAtEveryEdgeOfBothPictures) {
    const kit::Surface src = Numbered(4, 4);
    struct Case {
        kit::Rect from;
        int x, y;
        int dst_x, dst_y;  // where src pixel (from.x, from.y) lands, if inside
        int drawn;         // pixels changed
    };
    const Case cases[] = {
        {{0, 0, 4, 4}, 0, 0, 0, 0, 16},
        {{0, 0, 4, 4}, -2, -1, -2, -1, 6},   // off the top-left corner: 2 x 3 remain
        {{0, 0, 4, 4}, 4, 4, 4, 4, 4},       // 6 x 6 target: 2 x 2 remain
        {{2, 2, 4, 4}, 0, 0, 0, 0, 4},       // source rectangle reaching past the picture
        {{-1, 0, 2, 1}, 0, 0, 0, 0, 1},     // source rectangle starting before it
        {{0, 0, 4, 4}, 6, 0, 6, 0, 0},       // wholly outside
        {{0, 0, 0, 4}, 0, 0, 0, 0, 0},       // empty
    };
    for (const Case& c : cases) {
        kit::Surface dst(6, 6);
        dst.Blit(src, c.from, c.x, c.y);
        int drawn = 0;
        for (Pixel p : dst.Pixels()) drawn += p != 0;
        EXPECT_EQ(drawn, c.drawn) << c.x << "," << c.y;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                if (dst.At(x, y) == 0) continue;
                const int sx = c.from.x + (x - c.dst_x), sy = c.from.y + (y - c.dst_y);
                EXPECT_EQ(dst.At(x, y), src.At(sx, sy)) << x << "," << y;
            }
    }
}

TEST(Surface, ColourKeyLeavesOutExactlyTheKeyPixels) {
    kit::Surface src(2, 1);
    src.Set(0, 0, kit::Rgb565(255, 0, 255));
    src.Set(1, 0, kit::Rgb565(240, 0, 240));  // near the key but a different 16-bit colour
    kit::Surface dst(2, 1);
    dst.Fill(7);
    dst.Blit(src, {0, 0, 2, 1}, 0, 0, kit::Rgb565FromColorRef(0xFF00FF));
    EXPECT_EQ(dst.At(0, 0), 7);
    EXPECT_EQ(dst.At(1, 0), kit::Rgb565(240, 0, 240));
    // In 16 bits colours a few steps from the key become the key.
    EXPECT_EQ(kit::Rgb565(255, 0, 255), kit::Rgb565(250, 1, 251));
}

TEST(Surface, AlphaBlendMixesFromNothingToAPlainCopy) {
    kit::Surface src(1, 1);
    src.Set(0, 0, kit::Rgb565(255, 255, 255));
    for (auto [alpha, expect_red] : {std::pair{0, 0}, std::pair{255, 255}, std::pair{128, 132}}) {
        kit::Surface dst(1, 1);
        dst.BlitAlpha(src, {0, 0, 1, 1}, 0, 0, static_cast<std::uint8_t>(alpha));
        EXPECT_EQ(kit::RedOf(dst.At(0, 0)), expect_red) << alpha;
    }
}

TEST(Surface, FillRectClipsAndColoursRoundTrip) {
    kit::Surface s(4, 4);
    s.FillRect({-2, 3, 4, 9}, 5);
    int filled = 0;
    for (Pixel p : s.Pixels()) filled += p == 5;
    EXPECT_EQ(filled, 2);
    const Pixel white = kit::Rgb565(255, 255, 255);
    EXPECT_EQ(kit::RedOf(white), 255);
    EXPECT_EQ(kit::GreenOf(white), 255);
    EXPECT_EQ(kit::BlueOf(white), 255);
    EXPECT_EQ(kit::Rgb565FromColorRef(0x0000FF), kit::Rgb565(255, 0, 0));  // 0x00BBGGRR: red in the low byte
}

}  // namespace
