// What the rules of play work on: the level, the play state, the input and settings they read, the random
// generator and the services through which sounds, messages and screen switches leave them. The main window
// holds all of these and hands the rules this bundle of references; tests build one around a tiny level.
#pragma once

#include <algorithm>
#include <cstdint>

#include "kit/input.h"
#include "kit/random.h"
#include "level/level.h"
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

// The speed setting as the rules use it: the pixels per second of the walking player. A value from a hand-edited
// file is used as it stands, but one below 1 would run moves backwards for ever and a huge one would throw
// things beyond any number, so it is held within 1 .. 1,000,000. The settings the game itself offers (200..400)
// are never touched.
inline double RuleSpeed(const Game& g) { return std::clamp<std::int32_t>(g.Settings.Speed, 1, 1000000); }

}  // namespace sim
