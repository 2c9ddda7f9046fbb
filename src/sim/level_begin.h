// Level start as the rules see it: one operation that leaves nothing of the previous level's play behind.
#pragma once

#include <cstdint>

#include "kit/sprite_engine.h"
#include "level/tile_anim.h"
#include "sim/game.h"
#include "sim/murphy.h"

namespace sim {

// Called once the level is read into g.Level with its frame, enemies and drawing shifts, before its first frame.
// The play state starts afresh as a whole (counters, lives, the move, the hit state, the endings, the pause and
// every list of things in motion), the rules' generator is seeded with `seed` and draws the animated cells'
// starting phases, the infotrons needed are counted, and the player stands at the level's start: his position,
// the sprite on its standing picture and the viewport on him. Everything random in the level follows from the
// seed.
void BeginLevel(Game& g, TMurphy& sprite, kit::TDXSpriteEngine& engine, const level::TileAnimTable& anim,
                std::uint64_t seed);

}  // namespace sim
