/*
 * Builds level records and raw file bytes for the level tests. Level makes a grid of one code, and
 * LevelFromRows turns a text map into codes through the legend. Header and Record write the set
 * header and a single record byte by byte with ByteWriter, so tests can lay out files that
 * WriteLevelSet would never produce. TileSet packs one small 24-bit picture per code into a
 * picture archive.
 */
#include "level_set_fixtures.h"

#include <cstdio>
#include <stdexcept>

#include "level/legend.h"

namespace level_testing {

level::LevelRecord Level(std::int32_t w, std::int32_t h, std::int32_t fill) {
    level::LevelRecord l;
    l.TileSetName = "tiles.dxg";
    l.Title = "Level";
    l.Width = w;
    l.Height = h;
    // 60 is the centre of cell (1, 1) on the 40-pixel grid: 40 * 1 + 20, the same formula
    // LevelFromRows uses for '@'.
    l.StartX = 60;
    l.StartY = 60;
    // Each of the w * h cells gets the fill code, spare 0, layer 100 and pattern 0. The sizes are
    // widened before multiplying, so a 99 x 99 level holds 9801 cells.
    l.Cells.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), level::StoredCell{fill, 0, 100, 0});
    return l;
}

level::LevelRecord LevelFromRows(const std::vector<std::string>& rows, const std::string& tile_set) {
    // The width comes from the first row, and the loop below indexes every row up to that width.
    // An empty rows vector gives a 0 x 0 level and no loop runs.
    level::LevelRecord l = Level(rows.empty() ? 0 : static_cast<std::int32_t>(rows[0].size()),
                                 static_cast<std::int32_t>(rows.size()));
    l.TileSetName = tile_set;
    for (int i = 1; i <= l.Height; ++i) {
        for (int j = 1; j <= l.Width; ++j) {
            const char c = rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
            if (c == level::kStartChar) {
                // '@' puts the start at the centre of its cell and stores the cell as Empty. At
                // row 2, column 3 this gives StartX 140 and StartY 100.
                l.StartX = 40 * j + 20;
                l.StartY = 40 * i + 20;
                l.Cell(i, j).Code = level::Empty;
                continue;
            }
            const auto code = level::CodeOfChar(c);
            // A character with no legend code throws std::invalid_argument, not LevelError.
            if (!code) throw std::invalid_argument("not in the legend");
            l.Cell(i, j).Code = *code;
        }
    }
    return l;
}

std::vector<std::uint8_t> Header(std::int32_t count, const std::vector<std::int32_t>& offsets) {
    kit::ByteWriter out;
    // The layout is reserved int32, a one-byte title length, the four title bytes, the count, then
    // exactly 1000 int32 offsets. That makes 4 + 1 + 4 + 4 + 4000 = 4013 bytes, and tests use this
    // size as the offset of the first record placed after it.
    out.I32(0);
    out.U8(4);
    out.Chars("Test");
    out.I32(count);
    // Offsets past those given are written as 0, so Header(101, {}) still has a full table.
    for (int k = 0; k < 1000; ++k) out.I32(k < static_cast<int>(offsets.size()) ? offsets[static_cast<std::size_t>(k)] : 0);
    return out.Take();
}

std::vector<std::uint8_t> Record(const std::string& tile_set, const std::string& name, std::int32_t w, std::int32_t h,
                                 std::int32_t quota) {
    kit::ByteWriter out;
    // Each string is a one-byte length followed by its characters, with no terminator.
    out.U8(static_cast<std::uint8_t>(tile_set.size()));
    out.Chars(tile_set);
    out.U8(static_cast<std::uint8_t>(name.size()));
    out.Chars(name);
    // The record starts with StartX 60, StartY 60, header value 0, then width and height, in that
    // order.
    for (std::int32_t v : {60, 60, 0, w, h}) out.I32(v);
    for (std::int32_t c = 0; c < w * h; ++c)
        for (std::int32_t v : {static_cast<std::int32_t>(level::Empty), 0, 100, 0}) out.I32(v);
    out.I32(quota);
    return out.Take();
}

std::vector<std::uint8_t> TileSet(std::int32_t last, const std::vector<TileEntry>& special) {
    std::vector<assets::PictureEntry> items;
    // Codes run 0..last inclusive, so TileSet(20) holds 21 pictures.
    for (std::int32_t code = 0; code <= last; ++code) {
        int width = 4, height = 4;
        std::int32_t skip_width = 0, skip_height = 0;
        // Each picture is 4 x 4 with skips 0 unless a special entry names the code. If a code is
        // listed twice, the later entry wins.
        for (const TileEntry& s : special) {
            if (s.code != code) continue;
            width = s.width;
            height = s.height;
            skip_width = s.skip_width;
            skip_height = s.skip_height;
        }
        assets::PictureEntry entry;
        char name[16];
        std::snprintf(name, sizeof name, "t%d", code);
        entry.name = name;
        entry.skip_width = skip_width;
        entry.skip_height = skip_height;
        // Every pixel is 0x102030 plus the code, so each picture's pixels differ from every other
        // code's.
        const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                                0x102030u + static_cast<std::uint32_t>(code));
        entry.dib = assets::EncodeDib24(width, height, pixels);
        items.push_back(std::move(entry));
    }
    return assets::WritePictureArchive(items);
}

}  // namespace level_testing
