// The name panel's roster operations and its one-line name field: choosing a player, typing a new name, renaming,
// deleting and storing, as the player screen calls them in its frame. The roster lives in memory for the run;
// nothing here touches the players file.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/menus.h"

namespace frontend {

// A name is drawn at most this wide: further characters are dropped until one is removed.
inline constexpr int kNameWidthLimit = 120;
// The players file stores at most this many bytes of a name; a name of characters that take no width at all
// would otherwise grow without end.
inline constexpr std::size_t kMaxNameBytes = 255;

struct NameEntryState {
    std::string NameBuffer;         // the name being typed; kept between visits of the screen
    bool NameEditExisting = false;  // the typing renames the selected player rather than adding one
    bool NameHasRoom = false;       // the name, as last drawn, was narrower than the limit
    std::int32_t CaretTime = 0;     // 0..599 ms: the caret shows in the first half of each period
    std::int32_t AddPressed = 0;    // the add button shows pressed
    double AddFlash = 0;            // the add button's press timer, 0 when idle

    // Room for the longest name, so that typing never allocates.
    NameEntryState() { NameBuffer.reserve(kMaxNameBytes); }
};

// The operations on the roster; each shows its message and changes nothing when it is refused.
void SelectPreviousPlayer(Menus& m);
void SelectNextPlayer(Menus& m);
void CancelTyping(Menus& m, NameEntryState& s);
void BeginNewName(Menus& m, NameEntryState& s);
void BeginRename(Menus& m, NameEntryState& s);
// Removes the selected player; the later ones move up a slot with their levels and characters.
void DeletePlayer(state::Roster& roster);
// Stores the typed name: in a new slot at the end, or over the selected player's name when renaming. With all 100
// slots taken a new name has nowhere to go: nothing changes, the typing goes on, and false is returned.
bool CommitName(Menus& m, NameEntryState& s);

// The edit/delete buttons and the E and D keys, then the name field and the add button: the settled frame's
// last two input steps. `lag_ms` times the add button's pressed look.
void NameActionStep(Menus& m, NameEntryState& s);
void NameFieldStep(Menus& m, NameEntryState& s, std::int32_t lag_ms);

// Drawing, with the name panel at x `panel_x`: the name field while a name is typed (the character typed since
// the last frame is applied first, so an Enter that stores the name still shows the emptied field once), and the three rows of players around the selected one.
void DrawNameField(Menus& m, NameEntryState& s, int panel_x, std::int32_t lag_ms);
void DrawPlayerRows(Menus& m, int panel_x);

}  // namespace frontend
