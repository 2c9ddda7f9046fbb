#include "frontend/player_select.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "frontend/menu_widgets.h"
#include "state/screen_codes.h"

namespace frontend {

namespace {

constexpr double kPlayerPanelRestX = -10;
constexpr double kLevelPanelRestX = 306;
constexpr double kButtonsRestY = 415;

// Zones of an arrow pair, split by strict "less than" tests from the top.
struct Arrows {
    Box box;
    int zone1_below_y, zone2_below_y;
    int ZoneAt(int x, int y) const {
        if (!box.Holds(x, y)) return 0;
        return y < zone1_below_y ? 1 : y < zone2_below_y ? 2 : 3;
    }
};
constexpr Arrows kPlayerArrows{{38, 64, 278, 358}, 301, 334};
constexpr Arrows kLevelArrows{{330, 356, 275, 355}, 298, 331};

// The held-key repeat: a step at once, then every 12 frames, and from the 36th frame on every 6.
bool RepeatSteps(bool held, std::uint16_t frames) {
    if (!held) return false;
    return frames > 35 ? frames % 6 == 0 : frames % 12 == 0;
}

void CountHold(bool down, bool& held, std::uint16_t& frames) {
    if (down) {
        if (held) ++frames;
        held = true;
    } else {
        held = false;
        frames = 0;
    }
}

// Messages of the player screen.
constexpr std::int32_t kRedLevel = 16;
constexpr std::int32_t kEnterYourName = 17;
constexpr std::int32_t kPlayOnlyUnderAName = 33;

void ReadInput(Menus& m, PlayerSelectState& s, NameEntryState& names, std::int32_t lag_ms) {
    state::InputFlags& in = m.Input;
    state::Roster& r = m.Roster;
    // Up and Down stay raised while their keys are held: this screen never removes them.
    CountHold(m.DXInput.Has(kit::InputState::kUp), s.LevelUpHeld, s.LevelUpFrames);
    CountHold(m.DXInput.Has(kit::InputState::kDown), s.LevelDownHeld, s.LevelDownFrames);
    TakeClick(m);
    s.SelectResult = 0;
    // Escape while typing cancels only the typing; a second one leaves.
    if (in.EscapePressed && in.NameEditing) {
        CancelTyping(m, names);
        in.EscapePressed = false;
    }
    if (in.EscapePressed) {
        s.SelectLeaving = true;
        s.SelectResult = 1;
        m.Services.PlaySound("ok");
        in.TypedChar = 0;
    }
    in.EscapePressed = false;
    const int x = in.MouseX, y = in.MouseY;
    if (kBackOkBox.Holds(x, y)) {
        if (m.Clicked && !s.SelectLeaving) {
            s.SelectLeaving = true;
            if (x < kBackBelowX) {
                s.SelectResult = 1;
            } else if (x > kOkAboveX) {
                in.EnterHeld = true;  // ok acts like the Enter key
            } else {
                s.SelectResult = 0;
                m.Services.ShowMessage(r.PlayerCount == 0 ? kEnterYourName : kRedLevel);
            }
            if (s.SelectResult > 0) m.Services.PlaySound("ok");
        }
        if (s.SelectResult == 0) s.SelectLeaving = false;
    }
    if (in.EnterHeld) {
        const int p = r.CurrentPlayer;
        if (r.PlayerCount == 0) {
            m.Services.ShowMessage(kEnterYourName);
        } else if (r.PlayerName[p] == state::kNoName) {
            m.Services.ShowMessage(kPlayOnlyUnderAName);
        } else if (r.PlayerLevel[p] >= r.CurrentLevel || in.CheatMode) {
            s.SelectLeaving = true;
            s.SelectResult = 2;
            m.Services.PlaySound("ok");
        } else {
            m.Services.ShowMessage(kRedLevel);
        }
        // A click that comes with an Enter press acts on the back/ok bar only.
        in.EnterHeld = false;
        m.Clicked = false;
    }
    s.PlayerArrowZone = kPlayerArrows.ZoneAt(x, y);
    if (s.PlayerArrowZone != 0 && m.Clicked) s.PlayerArrowClick = true;
    if (RepeatSteps(s.LevelUpHeld, s.LevelUpFrames)) --r.CurrentLevel;
    if (RepeatSteps(s.LevelDownHeld, s.LevelDownFrames)) ++r.CurrentLevel;
    if (in.SemicolonPressed) {
        SelectPreviousPlayer(m);
        in.SemicolonPressed = false;
    }
    if (in.PeriodPressed) {
        SelectNextPlayer(m);
        in.PeriodPressed = false;
    }
    if (s.PlayerArrowClick) {
        if (s.PlayerArrowZone == 1) SelectPreviousPlayer(m);
        if (s.PlayerArrowZone == 3) SelectNextPlayer(m);
    }
    s.PlayerArrowClick = false;
    r.CurrentPlayer = std::clamp(r.CurrentPlayer, 1, state::kMaxPlayers);
    // The selected player's character becomes the game's.
    m.Settings.Character = r.PlayerCharacter[r.CurrentPlayer];
    if (in.MouseDown) {
        // A held button repeats the arrow about every 100 ms; the press itself counted as a click.
        // Held through frames of the longest LagCount, the count stops at its largest value instead of running over.
        in.MouseDownReset = static_cast<std::int32_t>(
            std::min<std::int64_t>(std::int64_t{in.MouseDownReset} + lag_ms, INT32_MAX));
        if (in.MouseDownReset > 100) {
            in.MouseDownReset -= 100;
            s.LevelArrowClick = true;
        }
    }
    s.LevelArrowZone = kLevelArrows.ZoneAt(x, y);
    if (s.LevelArrowZone != 0 && m.Clicked) s.LevelArrowClick = true;
    if (in.UpPressed) {
        --r.CurrentLevel;
        in.UpPressed = false;
        m.Services.PlaySound("click");
    }
    if (in.DownPressed) {
        ++r.CurrentLevel;
        in.DownPressed = false;
        m.Services.PlaySound("click");
    }
    if (s.LevelArrowClick) {
        if (s.LevelArrowZone == 1) {
            --r.CurrentLevel;
            m.Services.PlaySound("click");
        }
        if (s.LevelArrowZone == 3) {
            ++r.CurrentLevel;
            m.Services.PlaySound("click");
        }
    }
    s.LevelArrowClick = false;
    // With no level set at all there is still a level 1 to show (it cannot start).
    r.CurrentLevel = std::clamp(r.CurrentLevel, 1, std::max(m.LevelSet.Count, 1));
    NameActionStep(m, names);
    NameFieldStep(m, names, lag_ms);
}

// One level row: its number, a blank and its name.
void DrawLevelRow(Menus& m, int x, int y, std::int32_t level, kit::Rgb colour) {
    char text[160];
    const std::string_view name =
        level >= 1 && level <= level::kMaxLevels ? std::string_view(m.LevelName[level]) : std::string_view();
    const int n = std::snprintf(text, sizeof text, "%d %.*s", static_cast<int>(level),
                                static_cast<int>(std::min<std::size_t>(name.size(), 140)), name.data());
    m.Canvas.TextOut(m.Screen, x, y, std::string_view(text, static_cast<std::size_t>(std::max(n, 0))),
                     kMenuTextSize, colour);
}

void DrawLevelRows(Menus& m, int panel_x) {
    const std::array<LevelRow, 3> rows = LevelRowsOf(m.Roster, m.LevelSet.Count, m.Input.CheatMode);
    constexpr int kRowY[3] = {279, 305, 331};
    for (int i = 0; i < 3; ++i)
        if (rows[i].shown) DrawLevelRow(m, panel_x + 65, kRowY[i], rows[i].level, rows[i].colour);
}

void Draw(Menus& m, const PlayerSelectState& s, NameEntryState& names, std::int32_t lag_ms) {
    const MenuPictures& p = m.Pictures;
    const int px = Trunc(s.PlayerPanelX), lx = Trunc(s.LevelPanelX);
    auto arrows = [&](int zone) { return zone == 1 ? p.butoane[1] : zone == 3 ? p.butoane[2] : p.butoane[0]; };
    DrawDecorativeFrame(m);
    DrawMenuPicture(m, p.eyn, px, 200);
    DrawMenuPicture(m, names.AddPressed ? p.adda : p.add, px + 216, 240);
    DrawMenuPicture(m, arrows(s.PlayerArrowZone), px + 48, 278);
    DrawMenuPicture(m, p.cal, lx + 5, 221);
    DrawMenuPicture(m, arrows(s.LevelArrowZone), lx + 24, 275);
    DrawMenuPicture(m, p.ex[std::clamp(m.Input.NameAction, 0, 2)], px + 224, 360);
    DrawBackOkBar(m, Trunc(s.SelectButtonsY), s.SelectResult == 1, s.SelectResult == 2);
    DrawNameField(m, names, px, lag_ms);
    DrawPlayerRows(m, px);
    DrawLevelRows(m, lx);
}

// Where ok leads: the closing page instead of the standard set's last level, the character screen before a new
// player's first game of the standard set, otherwise the level itself.
std::uint8_t PlayScreen(const Menus& m) {
    const state::Roster& r = m.Roster;
    const bool standard = m.Settings.LevelsFileName == kStandardLevelSet;
    if (standard && r.CurrentLevel == m.LevelSet.Count) return state::scrTerminal;
    if (standard && r.PlayerLevel[r.CurrentPlayer] == 1) return state::scrCharacterSelect;
    return state::scrLevelStart;
}

void Leave(Menus& m, PlayerSelectState& s, std::int32_t lag_ms) {
    const double step = lag_ms;
    SlideOut(s.PlayerPanelX, s.PlayerPanelOut, -step, -300.0);
    SlideOut(s.LevelPanelX, s.LevelPanelOut, step, 700.0);
    if (s.PlayerPanelX < -200) SlideOut(s.SelectButtonsY, s.SelectButtonsOut, step, 480.0);
    if (s.LevelPanelOut) return;
    if (s.SelectResult == 2) m.Services.SwitchScreen(PlayScreen(m));
    else if (s.SelectResult == 1) m.Services.SwitchScreen(state::scrMenuReturn);
}

}  // namespace

std::array<LevelRow, 3> LevelRowsOf(const state::Roster& r, std::int32_t n, bool cheat_mode) {
    const std::int32_t c = r.CurrentLevel, k = r.PlayerCount;
    const std::int32_t p = r.PlayerLevel[std::clamp(r.CurrentPlayer, 1, state::kMaxPlayers)];
    std::array<LevelRow, 3> rows{LevelRow{c > 1, c - 1, kYellow}, LevelRow{true, c, kGreen},
                                 LevelRow{c <= 1 || c + 1 <= n, c + 1, kYellow}};
    if (cheat_mode) return rows;
    if (c <= 1) {
        // Level 2 stands below level 1 even in a set of one level.
        rows[1].colour = k == 0 ? kRed : kGreen;
        rows[2].colour = p == 1 ? kRed : kYellow;
        return rows;
    }
    rows[0].colour = k > 0 && p >= c - 1 ? kYellow : kRed;
    rows[1].colour = p >= c ? kGreen : kRed;
    rows[2].colour = p >= c + 1 ? kYellow : kRed;
    return rows;
}

void PlayerSelectFrame(Menus& m, PlayerSelectState& s, NameEntryState& names, std::int32_t lag_ms) {
    const double step = lag_ms;
    SlideIn(s.PlayerPanelX, s.PlayerPanelArrived, step, kPlayerPanelRestX);
    SlideIn(s.LevelPanelX, s.LevelPanelArrived, -step, kLevelPanelRestX);
    SlideIn(s.SelectButtonsY, s.SelectButtonsArrived, -step, kButtonsRestY);
    const bool arrived = s.PlayerPanelArrived && s.LevelPanelArrived && s.SelectButtonsArrived;
    if (arrived && !s.SelectLeaving) ReadInput(m, s, names, lag_ms);
    // V opens the selected player's records once the panels stand; a screen already leaving drops it.
    if (m.Input.RecordsRequest && (s.SelectLeaving || (arrived && !m.Input.NameEditing))) {
        m.Input.RecordsRequest = false;
        if (!s.SelectLeaving) {
            m.Services.ResetFrontEnd();
            m.Services.SwitchScreen(state::scrRecords);
        }
    }
    // F2 opens the level editor on the set the same way.
    if (m.Input.EditorRequest && (s.SelectLeaving || (arrived && !m.Input.NameEditing))) {
        m.Input.EditorRequest = false;
        if (!s.SelectLeaving) {
            m.Services.ResetFrontEnd();
            s.EditorWanted = true;
        }
    }
    Draw(m, s, names, lag_ms);
    if (s.SelectLeaving) Leave(m, s, lag_ms);
    DrawMouseCursor(m);
}

}  // namespace frontend
