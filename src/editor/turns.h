// Flipping and rotating blocks of cells and whole levels, with the tiles that point a way turned with them.
//
// Ports and repellers turn with the block. Fans blow only left or right: a mirror left to right swaps them, a
// mirror top to bottom keeps them, and a quarter turn keeps them too, since no fan blows up or down (so two
// quarter turns do not reverse fans as a half turn would; the two mirrors together do). The one-shot
// detonator, pressed from above, and the exit, left from below, have no turned form and keep their codes.
#pragma once

#include <cstdint>
#include <span>

#include "level/level.h"
#include "level/level_record.h"

namespace editor {

enum class Turn { FlipHorizontal, FlipVertical, RotateClockwise, RotateAnticlockwise };

Turn Inverse(Turn turn);

// Whether the turn swaps a block's width and height.
constexpr bool SwapsSides(Turn turn) { return turn == Turn::RotateClockwise || turn == Turn::RotateAnticlockwise; }

// The code of a tile once turned.
std::int32_t TurnCode(std::int32_t code, Turn turn);

// Where cell (row, col), 1-based, of a width x height block lands in the turned block.
level::CellPos TurnedCell(std::int32_t row, std::int32_t col, std::int32_t width, std::int32_t height, Turn turn);

// A width x height block, row by row, turned into `out` (the same number of cells, row by row in the turned
// block's width), each tile's code turned too. `out` must not overlap `in`.
void TurnBlock(std::span<const level::StoredCell> in, std::int32_t width, std::int32_t height, Turn turn,
               std::span<level::StoredCell> out);

// The whole level turned, sides swapped by a quarter turn. A start in the playable cells moves with its cell,
// keeping where in the cell it lies; a start outside them is kept as it is.
level::LevelRecord TurnLevel(const level::LevelRecord& level, Turn turn);

}  // namespace editor
