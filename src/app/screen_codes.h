// The screen codes, shared with the rules (which switch screens through the services), by their game names.
#pragma once

#include "state/screen_codes.h"

namespace app {

using state::ScreenCode;
using enum state::ScreenCode;
using state::kLastScreenCode;

}  // namespace app
