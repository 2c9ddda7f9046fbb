/*
 * Runs the name panel of the player screen: typing into a name buffer, committing it as a new or
 * renamed roster entry, and the edit and delete buttons. Input.NameEditing is the shared switch.
 * BeginNewName and BeginRename set it, CommitName and CancelTyping clear it, and typed characters
 * reach the buffer only through DrawNameField while it is set. DrawNameField also measures the
 * drawn text to set NameHasRoom, which the next typed character checks.
 */
#include "frontend/name_entry.h"

#include "frontend/menu_widgets.h"

namespace frontend {

namespace {

constexpr Box kNameFieldBox{63, 208, 240, 265};
constexpr Box kAddBox{206, 262, 240, 260};
constexpr Box kEditDeleteBox{214, 261, 360, 377};
constexpr int kEditBelowX = 235;
constexpr int kDeleteAboveX = 240;
constexpr int kCaretPeriodMs = 600;
constexpr std::uint8_t kBackspace = 8;
constexpr std::uint8_t kEnter = 13;

// Messages of the name panel.
constexpr std::int32_t kEnterOneCharacter = 19;
constexpr std::int32_t kClickTheNameField = 18;
constexpr std::int32_t kCannotEditFree = 27;
constexpr std::int32_t kCannotDeleteFree = 28;
constexpr std::int32_t kNoNameToEdit = 29;
constexpr std::int32_t kNoNameToDelete = 30;

bool ValidPlayer(std::int32_t p) { return p >= 1 && p <= state::kMaxPlayers; }

void TypeNameChar(Menus& m, NameEntryState& s) {
    std::uint8_t& c = m.Input.TypedChar;
    // TypedChar 0 means nothing was typed, and it is set back to 0 after handling, so each
    // character is applied once.
    if (!m.Input.NameEditing || c == 0) return;
    if (c == kBackspace) {
        if (!s.NameBuffer.empty()) s.NameBuffer.pop_back();
    } else if (c == kEnter) {
        if (s.NameBuffer.empty()) m.Services.ShowMessage(kEnterOneCharacter);
        else CommitName(m, s);
    } else if (s.NameHasRoom && s.NameBuffer.size() < kMaxNameBytes) {
        s.NameBuffer.push_back(static_cast<char>(c));
    }
    c = 0;
}

}  // namespace

void SelectPreviousPlayer(Menus& m) {
    --m.Roster.CurrentPlayer;
    m.Services.PlaySound("click");
}

void SelectNextPlayer(Menus& m) {
    ++m.Roster.CurrentPlayer;
    m.Services.PlaySound("click");
}

void CancelTyping(Menus& m, NameEntryState& s) {
    m.Input.NameEditing = false;
    s.NameBuffer.clear();
    m.Input.TypedChar = 0;
}

void BeginNewName(Menus& m, NameEntryState& s) {
    m.Input.NameEditing = true;
    s.NameBuffer.clear();
    s.NameEditExisting = false;
    m.Input.AddRequest = false;
    m.Input.TypedChar = 0;
    s.CaretTime = 0;
    m.Services.PlaySound("click");
}

void BeginRename(Menus& m, NameEntryState& s) {
    m.Input.NameEditing = true;
    s.NameBuffer.assign(m.Roster.PlayerName[m.Roster.CurrentPlayer], 0, kMaxNameBytes);
    s.NameEditExisting = true;
    m.Input.TypedChar = 0;
}

void DeletePlayer(state::Roster& r) {
    // Shifts each later slot down by one. Deleting slot 2 of 4 moves 3 to 2 and 4 to 3, and slot 4
    // then gets the empty name and level 1.
    for (int i = r.CurrentPlayer; i <= r.PlayerCount - 1; ++i) {
        r.PlayerName[i].swap(r.PlayerName[i + 1]);
        r.PlayerLevel[i] = r.PlayerLevel[i + 1];
        r.PlayerCharacter[i] = r.PlayerCharacter[i + 1];
    }
    // The freed last slot keeps its character byte.
    r.PlayerName[r.PlayerCount] = state::kNoName;
    r.PlayerLevel[r.PlayerCount] = 1;
    --r.PlayerCount;
    if (r.PlayerCount > 0) {
        // A selection on the removed last slot moves to the new last one, and CurrentLevel drops
        // to the selected player's level if that is lower.
        if (r.CurrentPlayer > r.PlayerCount) r.CurrentPlayer = r.PlayerCount;
        if (r.PlayerLevel[r.CurrentPlayer] < r.CurrentLevel) r.CurrentLevel = r.PlayerLevel[r.CurrentPlayer];
    }
}

bool CommitName(Menus& m, NameEntryState& s) {
    state::Roster& r = m.Roster;
    if (!s.NameEditExisting) {
        // A new name needs a free slot. At kMaxPlayers it returns false, and the buffer and
        // editing state stay as they were.
        if (r.PlayerCount >= state::kMaxPlayers) return false;
        ++r.PlayerCount;
        r.CurrentPlayer = r.PlayerCount;
    }
    // The slot keeps its level and character (1 and, for a slot never used, 0).
    r.PlayerName[r.CurrentPlayer] = s.NameBuffer;
    m.Input.NameEditing = false;
    s.NameBuffer.clear();
    return true;
}

void NameActionStep(Menus& m, NameEntryState& s) {
    state::InputFlags& in = m.Input;
    const state::Roster& r = m.Roster;
    if (m.Clicked && kEditDeleteBox.Holds(in.MouseX, in.MouseY)) {
        in.NameActionRequest = true;
        // A click in the gap between x 235 and 240 leaves NameAction as it was; with 0, the
        // request is just cleared below.
        if (in.MouseX < kEditBelowX) in.NameAction = 1;
        else if (in.MouseX > kDeleteAboveX) in.NameAction = 2;
        if (in.NameAction > 0) m.Services.PlaySound("click");
    }
    if (!in.NameActionRequest) return;
    if (in.NameAction == 1) {
        if (r.PlayerCount == 0) m.Services.ShowMessage(kNoNameToEdit);
        else if (r.CurrentPlayer > r.PlayerCount) m.Services.ShowMessage(kCannotEditFree);
        else BeginRename(m, s);
    } else if (in.NameAction == 2) {
        if (r.PlayerCount == 0) m.Services.ShowMessage(kNoNameToDelete);
        else if (r.CurrentPlayer > r.PlayerCount) m.Services.ShowMessage(kCannotDeleteFree);
        else DeletePlayer(m.Roster);
    }
    in.NameActionRequest = false;
    in.NameAction = 0;
}

void NameFieldStep(Menus& m, NameEntryState& s, std::int32_t lag_ms) {
    state::InputFlags& in = m.Input;
    const int x = in.MouseX, y = in.MouseY;
    // A field click or a pending add request starts a fresh name only when no typing is in
    // progress, so clicking the field in the middle of a name keeps the buffer.
    if (((m.Clicked && kNameFieldBox.Holds(x, y)) || in.AddRequest) && !in.NameEditing) BeginNewName(m, s);
    if (m.Clicked && kAddBox.Holds(x, y)) {
        if (!s.NameBuffer.empty()) {
            m.Services.PlaySound("click");
            s.AddPressed = 1;
            s.AddFlash = 1.0;
            CommitName(m, s);
        } else {
            m.Services.ShowMessage(in.NameEditing ? kEnterOneCharacter : kClickTheNameField);
        }
    }
    // AddFlash grows from 1 by 0.1 per ms. Past 10, for example after 91 ms, the pressed add
    // picture returns to normal.
    if (s.AddFlash > 0) {
        s.AddFlash += 0.1 * lag_ms;
        if (s.AddFlash > 10) {
            s.AddFlash = 0;
            s.AddPressed = 0;
        }
    }
}

void DrawNameField(Menus& m, NameEntryState& s, int panel_x, std::int32_t lag_ms) {
    if (!m.Input.NameEditing) return;
    TypeNameChar(m, s);
    const int x = panel_x + 77;
    m.Canvas.TextOut(m.Screen, x, 240, s.NameBuffer, kMenuTextSize, kCyan);
    const int w = m.Canvas.TextWidth(s.NameBuffer, kMenuTextSize);
    s.NameHasRoom = w < kNameWidthLimit;
    // The caret blinks with a 600 ms period and shows for the first 300 ms of each cycle: it shows
    // at 250 ms and is hidden at 450 ms.
    s.CaretTime = (s.CaretTime + lag_ms) % kCaretPeriodMs;
    if (s.CaretTime < kCaretPeriodMs / 2) DrawMenuPicture(m, m.Pictures.cursor, x + w, 242);
}

void DrawPlayerRows(Menus& m, int panel_x) {
    const state::Roster& r = m.Roster;
    const int p = r.CurrentPlayer;
    if (!ValidPlayer(p)) return;
    const int x = panel_x + 77;
    // The neighbour above is drawn only when p > 1 and the one below only when p < kMaxPlayers,
    // which keeps both indexes within 1..kMaxPlayers.
    if (p > 1) m.Canvas.TextOut(m.Screen, x, 277, r.PlayerName[p - 1], kMenuTextSize, kYellow);
    if (p < state::kMaxPlayers) m.Canvas.TextOut(m.Screen, x, 329, r.PlayerName[p + 1], kMenuTextSize, kYellow);
    m.Canvas.TextOut(m.Screen, x, 303, r.PlayerName[p], kMenuTextSize, kGreen);
}

}  // namespace frontend
