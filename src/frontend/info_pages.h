// The seven help pages, leafed through with Page Up and Page Down or the two arrows. From the main menu they open
// at page 1 and Escape returns there; from a game (F1) they open at the page last shown and Escape resumes it.
#pragma once

#include <cstdint>

#include "frontend/menus.h"

namespace frontend {

inline constexpr std::int32_t kInfoPageCount = 7;

struct InfoPagesState {
    std::int32_t InfoPage = 0;   // 1..7; the main menu sets 1 whenever it is left
    std::int32_t InfoArrow = 0;  // the arrow clicked this frame: 0 none, 1 up (previous page), 2 down (next page)
    // Where the pages were opened from, noted on the way in. F1 raises the help request on any screen, but only a
    // game waits for the pages to give it back; from the main menu Escape always returns to the menu.
    bool OpenedFromGame = false;
};

void InfoPagesFrame(Menus& m, InfoPagesState& s);

}  // namespace frontend
