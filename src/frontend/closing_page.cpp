#include "frontend/closing_page.h"

#include "frontend/menu_widgets.h"
#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr double kScrollPerMs = 0.05;
constexpr double kClosingStopY = 200;

}  // namespace

void ClosingPageFrame(Menus& m, ClosingPageState& s, std::int32_t lag_ms) {
    DrawMenuPicture(m, m.Pictures.informatii, 0, 0);
    s.ClosingY -= kScrollPerMs * lag_ms;
    if (s.ClosingY < kClosingStopY) s.ClosingY = kClosingStopY;
    m.perslist.Items(m.Pictures.termina).Draw(m.Screen, 125, Trunc(s.ClosingY), 0);
    // No pointer here, and a fire press is left for the player screen, where it acts as a click once it settles.
    if (m.Input.EscapePressed) {
        m.Services.ResetFrontEnd();
        m.Services.SwitchScreen(state::scrPlayerSelect);
        m.Input.EscapePressed = false;
    }
}

}  // namespace frontend
