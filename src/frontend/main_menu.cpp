/*
 * Runs the main menu and the frame that leads back to it. Each frame slides the three decorations,
 * and once the title (sm) has arrived it raises the item column. Input is read only while the
 * column rests and no choice is pending. A fire press sets MenuLeaving; the column then drops by
 * lag_ms per frame, and once it is below 480 the screen listed for MenuItem in kItemScreens opens,
 * with the info pages set to page 1. MenuReturnFrame resets the front end and starts song
 * LevelSong[0] before switching to the menu.
 */
#include "frontend/main_menu.h"

#include "frontend/menu_widgets.h"
#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr double kItemsX = 235;
constexpr double kItemsRestY = 270;
constexpr double kItemsOutY = 480;
constexpr int kItemStep = 40;  // the items, and their mouse bands, are 40 pixels apart with no gaps
constexpr int kItemCount = 5;
constexpr Box kItemsBox{235, 435, 270, 470};

// Indexed by MenuItem - 1, so this order must match the item pictures and MenuItem's 1..5 range.
constexpr std::uint8_t kItemScreens[kItemCount] = {state::scrPlayerSelect, state::scrOptions, state::scrInfoPages,
                                                   state::scrCredits, state::scrQuit};

void SlideDecorations(MainMenuState& s, std::int32_t lag_ms) {
    SlideIn(s.MenuSmX, s.MenuSmArrived, 0.8 * lag_ms, 30.0);
    SlideIn(s.MenuM2X, s.MenuM2Arrived, -1.6 * lag_ms, 37.0);
    SlideIn(s.MenuBombaY, s.MenuBombaArrived, 1.6 * lag_ms, 13.0);
}

void ReadInput(Menus& m, MainMenuState& s, std::int32_t lag_ms) {
    kit::TDXInput& dx = m.DXInput;
    if (dx.Has(kit::InputState::kUp)) {
        --s.MenuItem;
        dx.Remove(kit::InputState::kUp);
        s.MenuBlink = 100;
    }
    if (dx.Has(kit::InputState::kDown)) {
        ++s.MenuItem;
        dx.Remove(kit::InputState::kDown);
        s.MenuBlink = 100;
    }
    if (dx.Has(kit::InputState::kButton1)) {
        s.MenuLeaving = true;
        m.Services.PlaySound("ok");
        dx.Remove(kit::InputState::kButton1);
    }
    // Escape never leaves the menu.
    if (m.Input.EscapePressed) m.Services.ShowMessage(21);
    // Selection wraps around: Up on item 1 gives 0, which becomes 5, and Down on item 5 gives 6,
    // which becomes 1.
    if (s.MenuItem < 1) s.MenuItem = kItemCount;
    if (s.MenuItem > kItemCount) s.MenuItem = 1;
    AdvanceBlink(s.MenuBlink, lag_ms);
    if (m.Input.MouseMoved) {
        const int x = m.Input.MouseX, y = m.Input.MouseY;
        if (kItemsBox.Holds(x, y)) {
            // Picks the 40-pixel band under the pointer. For y 355 the test passes at 310 and 350
            // but not at 390, giving item 3; y 469 is stopped at item 5 by the count limit.
            int item = 1;
            while (item < kItemCount && y >= kItemsBox.top + item * kItemStep) ++item;
            s.MenuItem = item;
        }
        m.Input.MouseMoved = false;
    }
}

}  // namespace

void MenuReturnFrame(Menus& m) {
    m.Services.ResetFrontEnd();
    m.Services.StartMusic(m.Settings.LevelSong[0]);
    m.Services.SwitchScreen(state::scrMainMenu);
}

void MainMenuFrame(Menus& m, MainMenuState& s, InfoPagesState& info, std::int32_t lag_ms) {
    const MenuPictures& p = m.Pictures;
    SlideDecorations(s, lag_ms);
    DrawMenuPicture(m, p.background, 0, 0);
    DrawMenuPicture(m, p.m2, Trunc(s.MenuM2X), 20);
    DrawMenuPicture(m, p.sm, Trunc(s.MenuSmX), 20);
    DrawMenuPicture(m, p.bomba, 469, Trunc(s.MenuBombaY));
    // The item column waits for the title to arrive.
    if (s.MenuSmArrived) {
        SlideIn(s.MenuItemsY, s.MenuItemsArrived, -static_cast<double>(lag_ms), kItemsRestY);
        if (s.MenuLeaving) {
            // The column drops one pixel per millisecond, and once past 480 it is off screen.
            s.MenuItemsY += lag_ms;
            if (s.MenuItemsY > kItemsOutY) {
                info.InfoPage = 1;
                s.MenuLeaving = false;
                m.Services.SwitchScreen(kItemScreens[s.MenuItem - 1]);
            }
        }
        if (s.MenuItemsArrived && !s.MenuLeaving) ReadInput(m, s, lag_ms);
        // An Escape before the column has settled is dropped without a word.
        m.Input.EscapePressed = false;
        const int top = Trunc(s.MenuItemsY);
        for (int item = 1; item <= kItemCount; ++item) {
            if (item == s.MenuItem && !BlinkShows(s.MenuBlink)) continue;
            DrawMenuPicture(m, p.items[item - 1], static_cast<int>(kItemsX), top + (item - 1) * kItemStep);
        }
    }
    DrawMouseCursor(m);
}

}  // namespace frontend
