// The tile animations: every animated cell's phase advances with the frame's milliseconds, paused or not, and an
// eating circuit whose animation has run out becomes Empty. It runs just before the play field is drawn, so that
// drawing only reads the level.
#pragma once

#include <cstdint>

#include "level/level.h"
#include "level/tile_anim.h"

namespace sim {

// Animates the cells that are drawn: those of layer 100 in the frame and inside it, those of layers 101 and 102
// inside the frame only. A phase beyond the frame count comes down by one round per call.
void AnimateTiles(level::tlevel& level, const level::TileAnimTable& anim, std::int32_t ms);

}  // namespace sim
