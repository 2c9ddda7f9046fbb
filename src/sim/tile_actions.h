// What the player does to, and suffers from, each kind of cell: the rule book his move step consults. (r, q) is
// the player's cell at the start of the frame (row, column) and d the direction read from the keys.
#pragma once

#include <cstdint>

#include "sim/game.h"
#include "sim/murphy.h"

namespace sim {

// Every frame: the tips for a player boxed in (message 5) and free again after that (message 6).
void CheckBlocked(Game& g, std::int32_t r, std::int32_t q);

// Every frame: Ctrl with no direction lays a carried bomb in the player's cell.
void TryLayBomb(Game& g, std::int32_t r, std::int32_t q, std::int32_t d);

// Standing still: the exit above him, the repeller under him (which throws him and sets d to dirNone for the
// rest of the frame), the zapper under him.
void CheckStanding(Game& g, std::int32_t r, std::int32_t q, std::int32_t& d);

// Standing still with a direction: collect, dig, take with Space, pass a port, use a detonator, enter a repeller
// or the zapper, or push. May start a move (MoveState and its target) and sets the walking picture for d.
void HandleDirection(Game& g, TMurphy& sprite, std::int32_t r, std::int32_t q, std::int32_t d);

// Sets off every crate and barrel within 10 rows and 10 columns of (r, q), scanned in reading order; cells
// changed by earlier blasts of the scan are read as they are when the scan reaches them.
void Detonate(Game& g, std::int32_t r, std::int32_t q);

// The repeller's blow: picture, sound, hit pause and one life, unless the hit guard holds.
void RepelHit(Game& g, std::int32_t r, std::int32_t q);

}  // namespace sim
