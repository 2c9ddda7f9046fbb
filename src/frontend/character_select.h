// The character screen: the two heroes slide in side by side with a caption below; a click on one chooses it for
// the selected player, and the screen slides out to level start, or back into the game it was opened from.
// Escape goes back without choosing.
#pragma once

#include <cstdint>

#include "frontend/menus.h"

namespace frontend {

struct CharacterSelectState {
    std::int32_t CharLeftX = -92;    // "ballmeniu", character 1
    std::int32_t CharRightX = 640;   // "bnmeniu", character 0
    std::int32_t CharCaptionY = 480;
    bool CharLeftArrived = false, CharRightArrived = false, CharCaptionArrived = false;
    bool CharLeftOut = true, CharRightOut = true, CharCaptionOut = true;
    std::int32_t CharChoice = 0;  // 0 none, 1 back, 2 chosen; above 0 the screen is leaving
    // Noted on the way in: the C key raises the character request on any screen, but only a game waits for this
    // screen to give it back.
    bool OpenedFromGame = false;
};

void CharacterSelectFrame(Menus& m, CharacterSelectState& s, std::int32_t lag_ms);

}  // namespace frontend
