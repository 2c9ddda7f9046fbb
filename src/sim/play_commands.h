// What the player's keys change in the play between two frames, for the main window's key handlers: only the rules
// write the play state.
#pragma once

#include "sim/play_state.h"

namespace sim {

// P, or the pad's pause button, on any screen: the play stops or goes on. A pause set outside a game is of no
// account, since every level begins unpaused.
inline void TogglePause(PlayState& p) { p.Paused = !p.Paused; }

// B in cheat mode: one bomb more to lay.
inline void AddCheatBomb(PlayState& p) { ++p.BombsCarried; }

}  // namespace sim
