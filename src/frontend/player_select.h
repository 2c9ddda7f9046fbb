// The player screen, where a game starts: the name panel with the roster slides in from the left, the level panel
// from the right and the back/ok bar from below. Levels above the selected player's highest are red and cannot be
// played. It leaves back to the main menu, or towards play: the character screen for a new player on the standard
// set, the closing page for the standard set's last level, otherwise level start.
#pragma once

#include <array>
#include <cstdint>

#include "frontend/menus.h"
#include "frontend/name_entry.h"

namespace frontend {

// The standard level set; the character screen and the closing page belong to it alone.
inline constexpr const char* kStandardLevelSet = "Brambulon.lev";

struct PlayerSelectState {
    double PlayerPanelX = -271;
    bool PlayerPanelArrived = false, PlayerPanelOut = true;
    double LevelPanelX = 640;
    bool LevelPanelArrived = false, LevelPanelOut = true;
    double SelectButtonsY = 480;
    bool SelectButtonsArrived = false, SelectButtonsOut = true;
    bool SelectLeaving = false;
    std::int32_t SelectResult = 0;  // 0 none, 1 back, 2 play
    std::int32_t PlayerArrowZone = 0;  // under the pointer: 0 none, 1 upper, 2 middle, 3 lower
    bool PlayerArrowClick = false;
    std::int32_t LevelArrowZone = 0;
    bool LevelArrowClick = false;  // also raised by a held mouse button, about every 100 ms
    // A held Up or Down state, and for how many frames after the first: the level list's repeat counts frames.
    bool LevelUpHeld = false;
    std::uint16_t LevelUpFrames = 0;
    bool LevelDownHeld = false;
    std::uint16_t LevelDownFrames = 0;
    bool EditorWanted = false;  // F2 was taken: the main window opens the level editor on the set
};

void PlayerSelectFrame(Menus& m, PlayerSelectState& s, NameEntryState& names, std::int32_t lag_ms);

// The level list's three rows around the current level (above, current, below), each with its level and colour:
// green for the level that may be played now, yellow for its playable neighbours, red for a level the selected
// player has not reached. In cheat mode everything may be played and the colours no longer show progress.
struct LevelRow {
    bool shown = false;
    std::int32_t level = 0;
    kit::Rgb colour;
};
std::array<LevelRow, 3> LevelRowsOf(const state::Roster& roster, std::int32_t level_count, bool cheat_mode);

}  // namespace frontend
