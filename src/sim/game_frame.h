// The frame of the game screen and of the level-end screen. The main window runs, in this order:
// AdvancePlay, the drawing of the play field, WatchEndings; and on the level-end screen the drawing with the
// outcome's banner, then LevelEndFrame.
#pragma once

#include <cstdint>

#include "kit/sprite_engine.h"
#include "level/tile_anim.h"
#include "sim/game.h"
#include "state/roster.h"

namespace sim {

// Unless paused: the player (through the sprite engine), the moving objects, the enemies, the explosions and the
// bombs, and the play time. Then, paused or not, the tile animations.
void AdvancePlay(Game& g, kit::TDXSpriteEngine& engine, const level::TileAnimTable& anim, std::int32_t lag_ms);

// Escape, death, the exit and their delays (which run on while paused), and the requests for the character
// screen and the help pages. When several screens are asked for in one frame, the last one asked wins.
void WatchEndings(Game& g, std::int32_t lag_ms);

// The level-end screen's clock: after more than 2000 ms it returns to the player selection, and a won level
// moves the selection on and opens the next level for the player when it was his highest.
void LevelEndFrame(Game& g, state::Roster& roster, std::int32_t level_count, std::int32_t lag_ms);

}  // namespace sim
