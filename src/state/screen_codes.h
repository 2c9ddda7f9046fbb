// The screens the program can be in, by code.
#pragma once

#include <cstdint>

namespace state {

enum ScreenCode : std::uint8_t {
    scrIntro = 0,
    scrMenuReturn = 1,  // resets the front end, starts the menu song, goes on to the main menu
    scrMainMenu = 2,
    scrPlayerSelect = 3,
    // 4 installs no routine: the previous one goes on running
    scrLevelStart = 5,
    scrInfoPages = 6,
    scrCredits = 7,
    scrQuit = 8,
    scrGame = 9,
    scrLevelEnd = 10,
    scrCharacterSelect = 11,
    scrTerminal = 12,
    scrOptions = 13,
    scrRecords = 14,  // the records page, from the player screen
    scrReplay = 15,   // a replay played in the window, from the records page or the command line
    scrEditor = 16,   // the level editor, from the player screen or the command line
};

constexpr std::uint8_t kLastScreenCode = scrEditor;

}  // namespace state
