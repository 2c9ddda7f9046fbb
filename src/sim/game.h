// What the rules of play work on: the level, the play state, the input and settings they read, the random
// generator and the services through which sounds, messages and screen switches leave them. The main window
// holds all of these and hands the rules this bundle of references; tests build one around a tiny level.
#pragma once

#include <cstdint>

#include "kit/input.h"
#include "kit/random.h"
#include "level/level.h"
#include "level/speed_bounds.h"
#include "sim/play_state.h"
#include "state/input_flags.h"
#include "state/services.h"
#include "state/settings.h"

namespace sim {

struct Game {
    level::tlevel& Level;
    PlayState& Play;
    state::InputFlags& Input;         // SpaceHeld, CtrlHeld, Vulnerable, EscapePressed and the screen requests
    const kit::TDXInput& DXInput;     // the direction states
    const state::Settings& Settings;  // Speed (pixels per second of the walking player) and Character
    kit::Random& Random;              // reseeded at every level start
    state::GameServices& Services;
};

// The speed setting as the rules use it: the pixels per second of the walking player, held within sound bounds.
inline double RuleSpeed(const Game& g) { return level::UsableSpeed(g.Settings.Speed); }

}  // namespace sim
