// The closing page, shown instead of the last level of the standard set: "termina" scrolls up into place over the
// information background; Escape returns to the player screen.
#pragma once

#include <cstdint>

#include "frontend/menus.h"

namespace frontend {

struct ClosingPageState {
    double ClosingY = 480;  // set back to 480 by the front-end reset
};

void ClosingPageFrame(Menus& m, ClosingPageState& s, std::int32_t lag_ms);

}  // namespace frontend
