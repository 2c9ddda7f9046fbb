// The level editor's work on the set as a whole: stepping between its levels, inserting, duplicating, deleting and
// moving them, the level shown as text through the system clipboard, the player's start put at the cursor, and
// saving the set with each level's text source beside it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/keys.h"

namespace app {

class TMainForm;
struct EditorScreen;

// The set's keys, the clipboard's and P, G; true when the key was one of them.
bool EditorSetKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods);
// Writes the set to its file atomically and each level's text source to the folder beside it; a file that cannot
// be written leaves everything as it was, unsaved, and says why on the status line.
void EditorSave(TMainForm& form, EditorScreen& e);
// The tile sets in the program's folder a level may use: every picture archive but the game's and the menus'.
std::vector<std::string> TileSetsIn(const std::string& folder);

}  // namespace app
