// The level editor's tools at work on the map: the buttons and their keys, the selection and its clipboard,
// the turns, and the drag that line, rectangle and select lay only when it ends.
//
// A drag is begun by a button on the map or by Space (the left button) or Delete (the right one) at the keyboard
// cursor; it follows the pointer, or the cursor while its key is held, and ends when what began it is let go.
// Brush strokes paint as they go; a line, a rectangle or a selection is laid from where the drag began to where
// it ends, each one undo step.
#pragma once

#include <cstdint>
#include <string>

#include "editor/level_document.h"
#include "kit/keys.h"

namespace app {

struct EditorScreen;

// The block of cells between two corners, given in any order.
editor::CellRect BlockBetween(std::int32_t row0, std::int32_t col0, std::int32_t row1, std::int32_t col1);

// What a drag of the line, rectangle or select tool covers so far (its anchor to its end, clamped to the level);
// false when none is under way.
bool DragBlock(const EditorScreen& e, editor::CellRect& block);
// The selection on the level shown; false when there is none.
bool SelectionOf(const EditorScreen& e, editor::CellRect& block);
// The selection as the dump gives it: "2-3,4-7" for rows 2 to 3 and columns 4 to 7; "none".
std::string SelectionText(const EditorScreen& e);

// The tools' keys (tool choice, clipboard, turns, Space and Delete); true when the key was the tools'.
bool EditorToolKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods);
void EditorToolKeyUp(EditorScreen& e, kit::Key key, kit::Modifiers mods);
// The keyboard cursor moved by the keys: a drag held by Space or Delete goes on to its cell.
void EditorToolFollowCursor(EditorScreen& e);
// Escape: a line, rectangle or selection drag under way is dropped, else the selection. False when there was
// neither, and Escape does what it does otherwise.
bool EditorToolDrop(EditorScreen& e);

}  // namespace app
