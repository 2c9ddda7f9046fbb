// The main menu and the one way back into it. The title, subtitle and bomb slide in once per run; the item column
// rises from below on every visit, blinks its selection, and slides back down after a choice before the chosen
// screen opens.
#pragma once

#include <cstdint>

#include "frontend/info_pages.h"
#include "frontend/menus.h"

namespace frontend {

struct MainMenuState {
    std::int32_t MenuItem = 1;  // 1 start game, 2 options, 3 information, 4 credits, 5 exit; kept between visits
    // The decorations get their start values only at start-up, so they slide in once per run.
    double MenuSmX = -400;
    bool MenuSmArrived = false;
    double MenuM2X = 640;
    bool MenuM2Arrived = false;
    double MenuBombaY = -600;
    bool MenuBombaArrived = false;
    // The item column: y of the first item (the others follow 40 pixels apart), set back by the front-end reset.
    double MenuItemsY = 480;
    bool MenuItemsArrived = false;
    bool MenuLeaving = false;  // the column slides out after a choice
    std::int32_t MenuBlink = 0;
};

// The first frame back from any other screen: the front-end reset, the menu's song, then the menu itself.
void MenuReturnFrame(Menus& m);

// One frame of the main menu; leaving it opens the information pages at page 1 whatever was chosen.
void MainMenuFrame(Menus& m, MainMenuState& s, InfoPagesState& info, std::int32_t lag_ms);

}  // namespace frontend
