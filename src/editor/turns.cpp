/*
 * Turns blocks of cells. TurnedCell gives each cell's new 1-based position and TurnCode its new
 * code. TurnBlock applies both to copy a row-major block into a second buffer laid out in the
 * turned width. TurnLevel copies the record, swaps its sides for a quarter turn, turns its cells
 * and moves the start with its cell.
 */
#include "editor/turns.h"

#include <array>
#include <cassert>

#include "level/tile_code.h"

namespace editor {

namespace {

// Ways in the order right, down, left, up: a clockwise quarter turn is the next one.
constexpr std::array<std::int32_t, 4> kPorts = {level::PortRight, level::PortDown, level::PortLeft, level::PortUp};
constexpr std::array<std::int32_t, 4> kRepellers = {level::RepellerRight, level::RepellerDown, level::RepellerLeft,
                                                    level::RepellerUp};

// Ways are indexes 0 right, 1 down, 2 left, 3 up. A left-right mirror swaps the even ones and a
// top-bottom mirror the odd ones. E.g. clockwise from up (3) gives (3+1)%4 = 0, right.
int TurnWay(int way, Turn turn) {
    switch (turn) {
    case Turn::RotateClockwise: return (way + 1) % 4;
    case Turn::RotateAnticlockwise: return (way + 3) % 4;
    case Turn::FlipHorizontal: return way % 2 == 0 ? (way + 2) % 4 : way;
    case Turn::FlipVertical: return way % 2 == 1 ? (way + 2) % 4 : way;
    }
    return way;
}

}  // namespace

Turn Inverse(Turn turn) {
    switch (turn) {
    case Turn::RotateClockwise: return Turn::RotateAnticlockwise;
    case Turn::RotateAnticlockwise: return Turn::RotateClockwise;
    // Each mirror is its own inverse.
    default: return turn;
    }
}

std::int32_t TurnCode(std::int32_t code, Turn turn) {
    // Codes in neither table that are not fans come back unchanged.
    for (const auto* ways : {&kPorts, &kRepellers})
        for (int way = 0; way < 4; ++way)
            if ((*ways)[static_cast<std::size_t>(way)] == code)
                return (*ways)[static_cast<std::size_t>(TurnWay(way, turn))];
    if (turn == Turn::FlipHorizontal && (code == level::FanLeft || code == level::FanRight))
        return code == level::FanLeft ? level::FanRight : level::FanLeft;
    return code;
}

level::CellPos TurnedCell(std::int32_t row, std::int32_t col, std::int32_t width, std::int32_t height, Turn turn) {
    switch (turn) {
    case Turn::FlipHorizontal: return {row, width + 1 - col};
    case Turn::FlipVertical: return {height + 1 - row, col};
    // Clockwise, row r becomes column height+1-r: in a block 3 wide and 2 high, (1,1) goes to
    // (1,2) and (2,3) to (3,1).
    case Turn::RotateClockwise: return {col, height + 1 - row};
    case Turn::RotateAnticlockwise: return {width + 1 - col, row};
    }
    return {row, col};
}

void TurnBlock(std::span<const level::StoredCell> in, std::int32_t width, std::int32_t height, Turn turn,
               std::span<level::StoredCell> out) {
    assert(in.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) && out.size() == in.size());
    // Output rows are as wide as the turned block, which a quarter turn makes the old height.
    const std::int32_t out_width = SwapsSides(turn) ? height : width;
    for (std::int32_t r = 1; r <= height; ++r) {
        for (std::int32_t c = 1; c <= width; ++c) {
            const level::CellPos to = TurnedCell(r, c, width, height, turn);
            level::StoredCell cell = in[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(c - 1)];
            cell.Code = TurnCode(cell.Code, turn);
            out[static_cast<std::size_t>(to.Row - 1) * static_cast<std::size_t>(out_width) +
                static_cast<std::size_t>(to.Col - 1)] = cell;
        }
    }
}

level::LevelRecord TurnLevel(const level::LevelRecord& l, Turn turn) {
    level::LevelRecord out = l;
    if (SwapsSides(turn)) {
        out.Width = l.Height;
        out.Height = l.Width;
    }
    // out.Cells has the same cell count as l.Cells, which the turned layout fills exactly.
    TurnBlock(l.Cells, l.Width, l.Height, turn, out.Cells);
    if (level::StartInPlayableCells(l.StartX, l.StartY, l.Width, l.Height)) {
        const level::CellPos at = level::CellOfPoint(l.StartX, l.StartY);
        const level::CellPos to = TurnedCell(at.Row, at.Col, l.Width, l.Height, turn);
        // Only the cell part of each coordinate changes; the start's offset inside its cell is
        // kept.
        out.StartX = to.Col * level::kCellSize + (l.StartX - at.Col * level::kCellSize);
        out.StartY = to.Row * level::kCellSize + (l.StartY - at.Row * level::kCellSize);
    }
    return out;
}

}  // namespace editor
