// The intro's and the main menu's program-wide state. The decorations get their start values only at start-up,
// so they slide in once per run.
#pragma once

#include <cstdint>

namespace frontend {

struct MainMenuState {
    double IntroTime = 0;  // milliseconds since the intro began
    bool IntroSoundPlayed = false;

    std::int32_t MenuItem = 1;
    double MenuSmX = -400;
    bool MenuSmArrived = false;
    double MenuM2X = 640;
    bool MenuM2Arrived = false;
    double MenuBombaY = -600;
    bool MenuBombaArrived = false;
};

}  // namespace frontend
