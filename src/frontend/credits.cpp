#include "frontend/credits.h"

#include "frontend/menu_widgets.h"
#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr double kScrollPerMs = 0.05;
constexpr double kCreditsStopY = -1205;  // the picture's foot then rests at the bottom of the screen

}  // namespace

void CreditsFrame(Menus& m, CreditsState& s, std::int32_t lag_ms) {
    const MenuPictures& p = m.Pictures;
    DrawMenuPicture(m, p.informatii, 0, 0);
    s.CreditsY -= kScrollPerMs * lag_ms;
    if (s.CreditsY < kCreditsStopY) s.CreditsY = kCreditsStopY;
    DrawMenuPicture(m, p.credits, 250, Trunc(s.CreditsY));
    DrawMenuPicture(m, p.informatii2, 0, 0);
    // A fire press does nothing here; only Escape leaves.
    m.DXInput.Remove(kit::InputState::kButton1);
    if (m.Input.EscapePressed) {
        m.Services.SwitchScreen(state::scrMenuReturn);
        m.Input.EscapePressed = false;
    }
    DrawMouseCursor(m);
}

}  // namespace frontend
