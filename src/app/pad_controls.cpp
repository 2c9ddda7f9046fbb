// A game controller's buttons, given the meaning of the keys a player would otherwise press, so that every
// screen but the typing of a name can be used with the controller alone, and the keyboard works beside it.
#include "app/main_form.h"
#include "sim/play_commands.h"
#include "state/screen_codes.h"

namespace app {

namespace {

kit::Key DirectionKey(kit::PadButton b) {
    switch (b) {
    case kit::PadButton::kUp: return kit::keys::kPadUp;
    case kit::PadButton::kDown: return kit::keys::kPadDown;
    case kit::PadButton::kLeft: return kit::keys::kPadLeft;
    case kit::PadButton::kRight: return kit::keys::kPadRight;
    default: return kit::keys::kUnknown;
    }
}

}  // namespace

void TMainForm::FormPadButton(kit::PadButton b, bool down) {
    using kit::PadButton;
    const kit::Key direction = DirectionKey(b);
    if (direction != kit::keys::kUnknown) {
        down ? Keyboard.Press(direction) : Keyboard.Release(direction);
        if (!down || Input.NameEditing) return;
        // The player screen chooses the player with ; and .: the pad's left and right do that there. (On the
        // character screen its directions point at a picture, as the arrow keys do.)
        if (CurrentScreen == state::scrPlayerSelect && b == PadButton::kLeft) Input.SemicolonPressed = true;
        if (CurrentScreen == state::scrPlayerSelect && b == PadButton::kRight) Input.PeriodPressed = true;
        return;
    }
    switch (b) {
    case PadButton::kSouth:
        // Fire: Space in a level (take without moving), Enter in the menus (confirm, or click at the pointer).
        Input.SpaceHeld = down;
        if (Input.NameEditing) break;
        if (down) DXInput.Add(kit::InputState::kButton1);
        else DXInput.Remove(kit::InputState::kButton1);
        Input.EnterHeld = down;
        break;
    case PadButton::kWest:
        Input.CtrlHeld = down;  // lays a carried bomb, as Ctrl does
        break;
    case PadButton::kStart:
        if (down && !Input.NameEditing) sim::TogglePause(Play);
        break;
    case PadButton::kBack:
        if (!down) break;
        FormKeyDown(kit::keys::kEscape, {}, false);
        FormKeyPress(static_cast<std::uint8_t>(kit::keys::kEscape));
        break;
    case PadButton::kLeftShoulder:
        Input.PageUpHeld = down;  // the help pages' previous page
        break;
    case PadButton::kRightShoulder:
        Input.PageDownHeld = down;
        break;
    case PadButton::kNorth:
        Input.RewindHeld = down;  // as Backspace
        break;
    default:
        break;
    }
}

}  // namespace app
