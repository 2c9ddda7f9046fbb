// Tiny picture lists made in memory for drawing tests: every pattern of every item is one solid colour, so the
// colour found at a screen position tells which item and pattern was drawn there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/archive_writer.h"
#include "assets/picture_list.h"
#include "kit/color.h"

namespace testing_support {

struct FixtureItem {
    std::string name;
    int pattern_width = 40, pattern_height = 40;
    int patterns = 1;  // laid out in one row
    bool transparent = false;
};

// The colour (0x00RRGGBB) of pattern p of item i: distinct in 16 bits for items below 1024 and patterns below
// 64, never black.
inline std::uint32_t FixtureColour(int item, int pattern) {
    const auto r = static_cast<std::uint32_t>((item % 32) * 8 + 4);
    const auto g = static_cast<std::uint32_t>((pattern % 64) * 4 + 2);
    const auto b = static_cast<std::uint32_t>((item / 32 % 32) * 8 + 4);
    return (r << 16) | (g << 8) | b;
}
inline kit::Pixel FixturePixel(int item, int pattern) {
    const std::uint32_t c = FixtureColour(item, pattern);
    return kit::Rgb565(static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                       static_cast<std::uint8_t>(c));
}

inline void LoadFixtureList(assets::PictureList& list, const std::vector<FixtureItem>& items) {
    std::vector<assets::PictureEntry> entries;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const FixtureItem& it = items[i];
        const int w = it.pattern_width * it.patterns, h = it.pattern_height;
        std::vector<std::uint32_t> rgb(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rgb[static_cast<std::size_t>(y) * w + x] = FixtureColour(static_cast<int>(i), x / it.pattern_width);
        assets::PictureEntry entry;
        entry.name = it.name;
        entry.pattern_width = it.pattern_width;
        entry.pattern_height = it.pattern_height;
        entry.transparent = it.transparent;
        entry.dib = assets::EncodeDib24(w, h, rgb);
        entries.push_back(std::move(entry));
    }
    const std::vector<std::uint8_t> bytes = assets::WritePictureArchive(entries);
    list.LoadFromMemory(bytes, "fixture.dxg");
    list.Prepare();
}

}  // namespace testing_support
