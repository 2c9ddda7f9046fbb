/*
 * Runs one frame of the help pages. A fire press taken as a click on the arrow picture becomes an
 * up or down request, and that request or Page Up/Page Down moves InfoPage one step. The page is
 * then clamped to 1..7 before it indexes the picture arrays. Escape resets the front end and
 * returns to the game only when both the help request and OpenedFromGame are set; otherwise it
 * goes to the menu return screen.
 */
#include "frontend/info_pages.h"

#include <algorithm>

#include "frontend/menu_widgets.h"
#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr Box kArrowsBox{50, 150, 400, 457};
constexpr int kUpArrowBelowY = 424;
constexpr int kDownArrowAboveY = 432;

}  // namespace

void InfoPagesFrame(Menus& m, InfoPagesState& s) {
    state::InputFlags& in = m.Input;
    TakeClick(m);
    s.InfoArrow = 0;
    if (m.Clicked && kArrowsBox.Holds(in.MouseX, in.MouseY)) {
        // A y strictly between 424 and 432, say 428, falls between the two arrows and leaves
        // InfoArrow at 0.
        if (in.MouseY < kUpArrowBelowY) s.InfoArrow = 1;
        else if (in.MouseY > kDownArrowAboveY) s.InfoArrow = 2;
    }
    // Each key-down turns one page, so the keyboard's own repeat leafs through them; the first and last pages
    // still click when they cannot turn.
    if (in.PageUpHeld || s.InfoArrow == 1) {
        --s.InfoPage;
        in.PageUpHeld = false;
        m.Services.PlaySound("click");
    }
    if (in.PageDownHeld || s.InfoArrow == 2) {
        ++s.InfoPage;
        in.PageDownHeld = false;
        m.Services.PlaySound("click");
    }
    // Clamping after both steps keeps the indexes below in range. Page 1 with Page Up gives 0,
    // which is clamped back to 1, and an InfoPage still at its start value 0 also becomes 1.
    s.InfoPage = std::clamp(s.InfoPage, 1, kInfoPageCount);
    if (in.EscapePressed) {
        m.Services.ResetFrontEnd();
        if (in.HelpRequest && s.OpenedFromGame) {
            m.Services.SwitchScreen(state::scrGame);
            in.HelpRequest = false;
        } else {
            m.Services.SwitchScreen(state::scrMenuReturn);
        }
        in.EscapePressed = false;
    }
    const MenuPictures& p = m.Pictures;
    DrawMenuPicture(m, p.informatii, 0, 0);
    DrawMenuPicture(m, p.pages[s.InfoPage - 1], 0, 0);
    DrawMenuPicture(m, p.updown, 50, 400);
    DrawMenuPicture(m, p.page_numbers[s.InfoPage - 1], 500, 430);
    DrawMouseCursor(m);
}

}  // namespace frontend
