// The options screen's working state: copies of the four settings and its sliding rows.
#pragma once

#include <cstdint>

#include "state/settings.h"

namespace frontend {

struct OptionsState {
    bool OptMusic = false, OptSounds = false, OptTips = false;
    std::int32_t OptSpeed = state::kDefaultSpeed;
    std::int32_t OptItem = 1;
    std::int32_t OptRows13X = -100;
    std::int32_t OptRows24X = 740;
    std::int32_t OptButtonsY = 480;
    bool OptRows13Arrived = false, OptRows24Arrived = false, OptButtonsArrived = false;
    bool OptRows13Out = true, OptRows24Out = true, OptButtonsOut = true;
    bool OptLeaving = false;
    std::int32_t OptResult = 0;  // 0 none, 1 back, 2 ok
    std::int32_t OptBlink = 0;
};

// Every entry into the options screen starts from fresh copies of the settings and its panels outside the screen.
inline void EnterOptions(OptionsState& o, const state::Settings& s) {
    o = OptionsState{};
    o.OptMusic = s.MusicEnabled;
    o.OptSounds = s.SoundsEnabled;
    o.OptTips = s.ShowTips;
    o.OptSpeed = s.Speed;
}

}  // namespace frontend
