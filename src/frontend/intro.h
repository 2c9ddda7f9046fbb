// The intro: the maker's picture fades in over black and its jingle sounds once; the menu follows after 7.5 s or
// at the first fire press. It runs once per run, so its state is never reset.
#pragma once

#include <cstdint>

#include "frontend/menus.h"

namespace frontend {

struct IntroState {
    double IntroTime = 0;  // milliseconds since the intro began
    bool IntroSoundPlayed = false;
};

void IntroFrame(Menus& m, IntroState& s, std::int32_t lag_ms);

}  // namespace frontend
