// The cells a straight line between two cells crosses, shared by the line tool and its preview on the map.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace editor {

// Bresenham's walk from one cell to another, every cell the line crosses once, both ends included.
template <typename Visit>
void WalkLine(std::int32_t row0, std::int32_t col0, std::int32_t row1, std::int32_t col1, Visit visit) {
    const std::int32_t dc = std::abs(col1 - col0), dr = -std::abs(row1 - row0);
    const std::int32_t sc = col0 < col1 ? 1 : -1, sr = row0 < row1 ? 1 : -1;
    std::int32_t err = dc + dr, r = row0, c = col0;
    for (;;) {
        visit(r, c);
        if (r == row1 && c == col1) break;
        const std::int32_t e2 = 2 * err;
        if (e2 >= dr) {
            err += dr;
            c += sc;
        }
        if (e2 <= dc) {
            err += dc;
            r += sr;
        }
    }
}

}  // namespace editor
