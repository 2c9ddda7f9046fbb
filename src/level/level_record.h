// One level as its record in a level set holds it, and a whole set of them: what the game reads at level start,
// the level tool compiles from text sources, and an editor changes and writes back.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace level {

// The four integers of one cell as the file holds them.
struct StoredCell {
    std::int32_t Code = 0;
    std::uint32_t Spare = 0;
    std::int32_t Layer = 0;
    std::int32_t PatternBase = 0;
    friend bool operator==(const StoredCell&, const StoredCell&) = default;
};

struct LevelRecord {
    std::string TileSetName;
    std::string Title;
    std::int32_t StartX = 0;  // world pixels
    std::int32_t StartY = 0;
    std::int32_t HeaderValue = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<StoredCell> Cells;  // rows 1..Height of columns 1..Width, row by row
    std::int32_t InfotronQuota = 0;

    // Row 1..Height, column 1..Width.
    StoredCell& Cell(int row, int col) { return Cells[Index(row, col)]; }
    const StoredCell& Cell(int row, int col) const { return Cells[Index(row, col)]; }
    std::size_t Index(int row, int col) const {
        assert(row >= 1 && row <= Height && col >= 1 && col <= Width);
        return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(col - 1);
    }
    friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

// A level set as plain data: its header's reserved integer and title, and its levels in order.
struct LevelSetRecord {
    std::int32_t Reserved = 0;
    std::string Title;
    std::vector<LevelRecord> Levels;  // level k at index k - 1
    friend bool operator==(const LevelSetRecord&, const LevelSetRecord&) = default;
};

}  // namespace level
