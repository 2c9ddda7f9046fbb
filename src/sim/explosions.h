// Everything that blows up: the 3 x 3 blasts with their chain reactions, the blast that turns cells into
// infotrons, the picture-only explosion, the bombs the player lays, and the hit that costs the player a life.
// Cell arguments are a column and a row of the level's grid, except HitPlayerAt, which takes a row first.
// A chain reaction of any length is complete before the operation that started it returns.
#pragma once

#include <cstdint>

#include "sim/game.h"

namespace sim {

// The explosion's picture and sound "explozie"; no effect on any cell. With the list full (1000 running), the
// picture is left out and the rest of the blast still happens.
void ShowExplosion(Game& g, std::int32_t col, std::int32_t row);

// Empties the 3 x 3 block around (col, row), sets off bombs, crates and barrels in it (depth first, in reading
// order), hurts the player standing in it unless the hit guard holds, removes the enemies in it, and raises the
// hit guard if the player still has lives.
void AreaExplosion(Game& g, std::int32_t col, std::int32_t row);

// Turns the 3 x 3 block into infotrons (survivors stay) and removes the enemies in it; hurts nobody else.
void InfotronExplosion(Game& g, std::int32_t col, std::int32_t row);

// A blast at (row, col) meant for the player; does nothing at all while the hit guard holds.
void HitPlayerAt(Game& g, std::int32_t row, std::int32_t col);

// Lays a ticking bomb at (col, row): nothing if one already ticks there or all 100 places are taken; otherwise one
// carried bomb is used up and the cell becomes Occupied.
void LayBomb(Game& g, std::int32_t col, std::int32_t row);

// Once per unpaused frame, in this order: the explosion pictures age (each one that ends clears the hit guard),
// then the fuses burn (a bomb goes off once more than 1000 ms have passed).
void AnimateExplosions(Game& g, std::int32_t dt);
void TickBombs(Game& g, std::int32_t dt);

}  // namespace sim
