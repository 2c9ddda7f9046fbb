#include "frontend/character_select.h"

#include <initializer_list>
#include <utility>

#include "frontend/menu_widgets.h"
#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr Box kPicturesBox{188, 480, 200, 300};
constexpr int kLeftBelowX = 280;   // "ballmeniu"
constexpr int kRightAboveX = 340;  // "bnmeniu"; between the two lies a gap that chooses nothing
// Where Left and Right put the pointer: the middle of each picture, which fire then clicks.
constexpr int kLeftPictureX = 234, kRightPictureX = 410, kPicturesY = 250;

// The keyboard and the pad's directions point at a picture, so that a player without a mouse can choose; fire
// clicks at the pointer as ever. One move per press.
void PointWithDirections(Menus& m) {
    kit::TDXInput& dx = m.DXInput;
    for (const auto& [state, x] : {std::pair{kit::InputState::kLeft, kLeftPictureX},
                                  std::pair{kit::InputState::kRight, kRightPictureX}}) {
        if (!dx.Has(state)) continue;
        dx.Remove(state);
        m.Input.MouseX = x;
        m.Input.MouseY = kPicturesY;
        m.Input.MouseMoved = true;
    }
}

}  // namespace

void CharacterSelectFrame(Menus& m, CharacterSelectState& s, std::int32_t lag_ms) {
    state::InputFlags& in = m.Input;
    SlideIn(s.CharLeftX, s.CharLeftArrived, lag_ms, 188);
    SlideIn(s.CharRightX, s.CharRightArrived, -lag_ms, 340);
    SlideIn(s.CharCaptionY, s.CharCaptionArrived, -lag_ms, 400);
    const MenuPictures& p = m.Pictures;
    DrawDecorativeFrame(m);
    DrawMenuPicture(m, p.ballmeniu, s.CharLeftX, 200);
    DrawMenuPicture(m, p.bnmeniu, s.CharRightX, 200);
    DrawMenuPicture(m, p.selectyourcharacter, 120, s.CharCaptionY);
    // Pointing comes first, so that a direction and fire in one frame choose the picture pointed at. Clicks count
    // from the moment the left picture is in place, also while the pictures leave.
    PointWithDirections(m);
    TakeClick(m);
    if (in.EscapePressed && s.CharLeftArrived) s.CharChoice = 1;
    in.EscapePressed = false;
    if (m.Clicked && s.CharLeftArrived && kPicturesBox.Holds(in.MouseX, in.MouseY)) {
        if (in.MouseX < kLeftBelowX) {
            s.CharChoice = 2;
            m.Settings.Character = 1;
        } else if (in.MouseX > kRightAboveX) {
            s.CharChoice = 2;
            m.Settings.Character = 0;
        } else {
            // The gap stops a leaving screen where its pictures stand; the character already set stays.
            s.CharChoice = 0;
        }
        const int player = m.Roster.CurrentPlayer;
        if (player >= 1 && player <= state::kMaxPlayers) m.Roster.PlayerCharacter[player] = m.Settings.Character;
        if (s.CharChoice > 0) m.Services.PlaySound("click");
    }
    if (s.CharChoice > 0) {
        SlideOut(s.CharLeftX, s.CharLeftOut, -lag_ms, -120);
        SlideOut(s.CharRightX, s.CharRightOut, lag_ms, 700);
        if (s.CharLeftX < 0) SlideOut(s.CharCaptionY, s.CharCaptionOut, lag_ms, 480);
        if (!s.CharLeftOut) {
            if (in.CharacterRequest && s.OpenedFromGame) {
                in.CharacterRequest = false;
                m.Services.ResetFrontEnd();
                m.Services.SwitchScreen(state::scrGame);
            } else {
                const std::int32_t choice = s.CharChoice;
                m.Services.ResetFrontEnd();
                m.Services.SwitchScreen(choice == 2 ? state::scrLevelStart : state::scrPlayerSelect);
            }
        }
    }
    DrawMouseCursor(m);
}

}  // namespace frontend
