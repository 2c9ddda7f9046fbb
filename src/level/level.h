// The level object: the one 101 x 101 grid every play rule reads and writes, with the level's enemies.
#pragma once

#include <algorithm>
#include <array>
#ifdef BRAMBULON_CHECKED_GRID
#include <cstdio>
#include <cstdlib>
#endif
#include <cstdint>
#include <string>

#include "kit/one_based.h"
#include "level/enemy.h"
#include "level/tile_code.h"

namespace level {

constexpr int kCellSize = 40;     // pixels per cell, both ways
constexpr int kGridSize = 101;    // rows and columns 0..100
constexpr int kMaxSide = 99;      // playable rows and columns; the frame takes row/column 0 and side + 1
constexpr int kMaxEnemies = 100;  // EnemyTurn has room for 100, so a level holds at most 100 enemies
constexpr int kEnemySlots = 1000;

// Draw layers; a cell with any other layer is neither drawn nor animated.
enum : std::int32_t { LayerBelow = 100, LayerMiddle = 101, LayerAbove = 102 };

struct LevelCell {
    std::int32_t Code = 0;
    std::uint32_t Spare = 0;  // kept from the level file, never read
    std::int32_t Layer = LayerBelow;
    std::int32_t PatternBase = 0;  // added to the animation frame to choose the pattern
    double Phase = 0;              // animation phase in frames; also the clock of timed codes
    std::int32_t ShiftX = 0;       // pixels subtracted from the cell's x when drawn
    std::int32_t ShiftY = 0;
};

// A cell position: row and column of the grid.
struct CellPos {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// The cell that holds a world position in pixels: (trunc(y) div 40, trunc(x) div 40).
constexpr CellPos CellOfPoint(double x, double y) {
    return CellPos{static_cast<std::int32_t>(y) / kCellSize, static_cast<std::int32_t>(x) / kCellSize};
}

// Whether a player's start (his centre in world pixels) lies in rows 1..height and columns 1..width: every rule
// finds his cell from his position, so he must start on a playable cell.
constexpr bool StartInPlayableCells(std::int64_t x, std::int64_t y, std::int32_t width, std::int32_t height) {
    return x >= kCellSize && y >= kCellSize && x < std::int64_t{kCellSize} * (width + 1) &&
           y < std::int64_t{kCellSize} * (height + 1);
}

class tlevel {
public:
    std::string TileSetName;  // the tile-set archive, a plain file name beside the program
    std::string Title;
    std::int32_t StartX = 0;  // the player's starting centre in world pixels
    std::int32_t StartY = 0;
    std::int32_t HeaderValue = 0;
    std::int32_t Width = 0;   // playable columns 1..Width
    std::int32_t Height = 0;  // playable rows 1..Height
    std::array<std::array<LevelCell, kGridSize>, kGridSize> Grid{};  // [row][column]
    std::int32_t InfotronQuota = 0;  // 0: every infotron of the level
    std::int32_t EnemyCount = 0;
    kit::OneBased<Enemy, kEnemySlots> Enemies;
    kit::OneBased<std::int32_t, kMaxEnemies> EnemyTurn;

    // A cell of the level or its frame: rows 0..Height + 1, columns 0..Width + 1. Cells beyond the frame hold
    // what earlier levels left there and nothing may read or write them through here; code that means the
    // whole grid (resetting it) walks Grid itself. Checked builds stop the program at any other touch, so that
    // tests, the soak and the fuzzers catch a rule reaching past the frame, which no sanitizer would see.
    LevelCell& CellAt(int row, int col) {
        CheckCell(row, col);
        return Grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }
    const LevelCell& CellAt(int row, int col) const {
        CheckCell(row, col);
        return Grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    }

private:
#ifdef BRAMBULON_CHECKED_GRID
    void CheckCell(int row, int col) const {
        const int last_row = std::min(Height + 1, kGridSize - 1), last_col = std::min(Width + 1, kGridSize - 1);
        if (row >= 0 && col >= 0 && row <= last_row && col <= last_col) return;
        std::fprintf(stderr, "brambulon: cell (row %d, column %d) touched outside the level's frame (rows 0..%d, "
                     "columns 0..%d)\n", row, col, last_row, last_col);
        std::abort();
    }
#else
    void CheckCell(int, int) const {}
#endif
};

}  // namespace level
