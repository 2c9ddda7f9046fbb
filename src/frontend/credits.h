// The credits: one tall picture scrolling slowly up behind a frame, until Escape.
#pragma once

#include <cstdint>

#include "frontend/menus.h"

namespace frontend {

struct CreditsState {
    double CreditsY = 480;  // set back to 480 by the front-end reset, so every visit scrolls from the bottom
};

void CreditsFrame(Menus& m, CreditsState& s, std::int32_t lag_ms);

}  // namespace frontend
