/*
 * Holds the helpers shared by the menu screens: turning fire into a click, the blink counter, and
 * drawing pictures, the frame, the pointer and the back/ok bar.
 */
#include "frontend/menu_widgets.h"

namespace frontend {

void TakeClick(Menus& m) {
    // Removing the state uses up the press, so later Has checks in the same frame no longer see
    // it.
    m.Clicked = m.DXInput.Has(kit::InputState::kButton1);
    if (m.Clicked) m.DXInput.Remove(kit::InputState::kButton1);
}

void AdvanceBlink(std::int32_t& counter, std::int32_t lag_ms) {
    // Example: a lag of 30 adds 10, so 195 becomes 205, which wraps to 1.
    counter += lag_ms / 3;
    if (counter > 200) counter = 1;
}

void DrawMenuPicture(Menus& m, int picture, int x, int y) { m.meniulist.Items(picture).Draw(m.Screen, x, y, 0); }

void DrawDecorativeFrame(Menus& m) {
    const MenuPictures& p = m.Pictures;
    DrawMenuPicture(m, p.background, 0, 0);
    DrawMenuPicture(m, p.m2, 37, 20);
    DrawMenuPicture(m, p.sm, 30, 20);
    DrawMenuPicture(m, p.bomba, 469, 13);
}

void DrawMouseCursor(Menus& m) { DrawMenuPicture(m, m.Pictures.mouse, m.Input.MouseX, m.Input.MouseY); }

void DrawBackOkBar(Menus& m, int y, bool back_pressed, bool ok_pressed) {
    DrawMenuPicture(m, back_pressed ? m.Pictures.backs : m.Pictures.back, kBackX, y);
    DrawMenuPicture(m, ok_pressed ? m.Pictures.oks : m.Pictures.ok, kOkX, y);
}

}  // namespace frontend
