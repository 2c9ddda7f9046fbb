/*
 * Checks a replay's level against its recorded fingerprint, then sets the form up to begin that
 * level as the recorded run did: the player, the held keys, Space and Ctrl, and then the
 * level-start screen. Every refusal returns before any form state is changed.
 */
#include "app/replay_start.h"

#include <exception>

namespace app {

std::string ChangedLevelText(std::int32_t level, const std::string& level_set) {
    return "level " + std::to_string(level) + " of " + level_set +
           " has changed since this replay was recorded; it is not played, since it would not play as it did";
}

bool StartScriptLevel(TMainForm& form, const Header& header, std::int32_t level, std::string& refused) {
    if (header.level_hash) {
        std::uint64_t now = 0;
        try {
            // A level that cannot be read throws, and its message becomes the reason.
            now = form.LevelHashOf(level);
        } catch (const std::exception& e) {
            refused = e.what();
            return false;
        }
        if (now != *header.level_hash) {
            refused = ChangedLevelText(level, form.Settings.LevelsFileName);
            return false;
        }
    }
    // A player of 0 or less leaves the form's current player unchanged.
    if (header.player > 0) form.Roster.CurrentPlayer = header.player;
    // What the keys held as the level began: their states, not their presses (which happened in the menus).
    for (const kit::Key key : header.held_keys) form.Keyboard.Press(key);
    if (header.space_held) form.Input.SpaceHeld = true;
    if (header.ctrl_held) form.Input.CtrlHeld = true;
    form.Roster.CurrentLevel = level;
    form.SwitchScreen(scrLevelStart);
    return true;
}

}  // namespace app
