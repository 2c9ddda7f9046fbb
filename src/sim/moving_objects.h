// Boulders, infotrons, crates and barrels in motion: falls, rolls and pushes start from a scan of the grid in a
// fixed order of passes, advance in world pixels, hit the player and enemies, and land back in the grid.
#pragma once

#include <cstdint>

#include "sim/game.h"

namespace sim {

// Once per unpaused frame, after the player's move step (whose push flags it reads) and before the enemies.
void UpdateMovingObjects(Game& g, std::int32_t dt);

}  // namespace sim
