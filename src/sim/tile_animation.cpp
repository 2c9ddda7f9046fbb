/*
 * Advances the phase of each drawn cell by its code's rate for the frame's milliseconds. A phase
 * that passes the frame count wraps back by one count, except for codes from EatingCircuitA up,
 * which become Empty with phase 0.
 */
#include "sim/tile_animation.h"

namespace sim {

namespace {

void AnimateCell(level::LevelCell& cell, const level::TileAnimTable& table, std::int32_t ms) {
    const level::TileAnimEntry anim = table.Of(cell.Code);
    if (anim.FrameCount <= 0) return;
    // Rate is per second: a rate of 10 over a 50 ms frame adds 0.5.
    cell.Phase += anim.Rate / 1000.0 * ms;
    if (cell.Phase <= anim.FrameCount) return;
    if (cell.Code >= level::EatingCircuitA) {
        cell.Code = level::Empty;
        cell.Phase = 0;
    } else {
        cell.Phase -= anim.FrameCount;
    }
}

}  // namespace

void AnimateTiles(level::tlevel& lv, const level::TileAnimTable& anim, std::int32_t ms) {
    const int W = lv.Width, H = lv.Height;
    for (int i = 0; i <= H + 1; ++i) {
        for (int j = 0; j <= W + 1; ++j) {
            level::LevelCell& cell = lv.CellAt(i, j);
            const bool inside = i >= 1 && i <= H && j >= 1 && j <= W;
            const bool drawn = cell.Layer == level::LayerBelow ||
                               (inside && (cell.Layer == level::LayerMiddle || cell.Layer == level::LayerAbove));
            if (drawn) AnimateCell(cell, anim, ms);
        }
    }
}

}  // namespace sim
