// The options: music, sound effects, tips and the game speed, edited on copies of the settings. Ok writes the
// copies back and starts or stops the music; back or Escape drops them. Either way the rows slide out and the
// main menu follows.
#pragma once

#include <cstdint>

#include "frontend/menus.h"
#include "state/settings.h"

namespace frontend {

struct OptionsState {
    bool OptMusic = false, OptSounds = false, OptTips = false;
    std::int32_t OptSpeed = state::kDefaultSpeed;
    std::int32_t OptItem = 1;  // the selected row: 1 music, 2 sounds, 3 tips, 4 speed
    std::int32_t OptRows13X = -100;  // rows 1 and 3 come from the left
    std::int32_t OptRows24X = 740;   // rows 2 and 4 from the right
    std::int32_t OptButtonsY = 480;
    bool OptRows13Arrived = false, OptRows24Arrived = false, OptButtonsArrived = false;
    bool OptRows13Out = true, OptRows24Out = true, OptButtonsOut = true;
    bool OptLeaving = false;
    std::int32_t OptResult = 0;  // 0 none, 1 back, 2 ok
    std::int32_t OptBlink = 0;
};

// Every entry into the options screen starts from fresh copies of the settings and its rows outside the screen.
void EnterOptions(OptionsState& o, const state::Settings& s);

void OptionsFrame(Menus& m, OptionsState& s, std::int32_t lag_ms);

}  // namespace frontend
