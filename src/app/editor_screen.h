// The level editor's screen: a level set open in the editor's document, the level shown as its map of real tile
// pictures with a status line under it. The buttons use the chosen tool (editor_tools.h) with the left and the
// right tile, a drag being one undo step; number keys, Page Up / Page Down and the palette choose the tiles, the
// arrows move the keyboard cursor, + and - zoom, Ctrl+Z / Ctrl+Y undo and redo, Ctrl+S saves, Escape returns where
// the editor was opened from (over unsaved changes it asks first). P opens the level's properties, and the set's own
// keys step through, insert, duplicate, delete and move its levels (editor_level_set.h). Opened from the player
// screen with F2 or by `brambulon --edit [FILE]`.
#pragma once

#include <cstdint>
#include <string>

#include "app/editor_dialog.h"
#include "app/editor_level_set.h"
#include "app/editor_test_play.h"
#include "app/editor_tiles.h"
#include "editor/level_document.h"
#include "kit/display.h"
#include "kit/keys.h"

namespace app {

class TMainForm;

// What the buttons do on the map.
enum class EditorTool : std::uint8_t { kBrush, kLine, kRectangle, kFill, kPick, kSelect };
// Its name as the dump and the status line give it: "brush", "line", ...
const char* EditorToolName(EditorTool tool);

struct EditorScreen {
    editor::LevelDocument Doc;
    bool Open = false;
    std::uint8_t ReturnTo = 0;  // the screen Escape returns to
    EditorTool Tool = EditorTool::kBrush;
    std::int32_t LeftTile = 20;  // the code the left button paints (a boulder to begin with)
    std::int32_t RightTile = 15;  // and the right one (empty ground)
    std::int32_t Zoom = 40;     // pixels a tile on the map, one of kEditorZooms
    // The place of the grid at the top left of the map (0, 0: the frame's corner), and the keyboard cursor: a cell
    // of the level, moved by the arrows and set by the pointer over the map.
    std::int32_t ScrollRow = 0, ScrollCol = 0;
    std::int32_t CursorRow = 1, CursorCol = 1;
    bool PaletteShown = false;
    std::int32_t PaletteHover = -1;  // the palette's tile under the pointer
    EditorTiles Tiles;
    // Where on the grid a drag last painted; a row of -1 while the pointer is off the map.
    std::int32_t DragRow = -1, DragCol = -1;
    kit::MouseButton DragButton = kit::MouseButton::kLeft;
    // A drag under way: the tool and tile it began with, the key that holds it (0: a mouse button), and the cells
    // of the level where it began and where it has reached.
    bool Dragging = false;
    EditorTool DragTool = EditorTool::kBrush;
    std::int32_t DragCode = 0;
    kit::Key DragKey = 0;
    std::int32_t AnchorRow = 0, AnchorCol = 0, EndRow = 0, EndCol = 0;
    // The selected block on level SelectionLevel of the set (Height 0: none).
    editor::CellRect Selection{1, 1, 0, 0};
    std::int32_t SelectionLevel = 0;
    bool ShiftHeld = false;  // as the last key event left it: a rectangle laid with it held is filled
    bool SaveRequest = false;
    EditorDialogState Dialogs;
    kit::Display* Clipboard = nullptr;  // the window's, for a level as text
    std::string Notice;  // what the last save did, on the status line until the next edit
    bool SavedConfiguredSet = false;  // the game's own set was written: it is read again on leaving
    std::string TriedTileSet;  // a tile set that would not load is not tried again every frame
    // The checks run again only when the level changes.
    std::uint64_t CheckedHash = 0;
    bool Checked = false;
    std::int32_t WarningCount = 0;
    EditorTestPlay TestPlay;
    std::int32_t InfotronsOnMap = 0;
    char FirstWarning[160] = {};
};

// An edit was made: the last save's notice goes.
void EditorEdited(EditorScreen& e);
// The editor's window events, as they come between frames.
void EditorKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods);
void EditorTyped(EditorScreen& e, std::uint8_t c);
void EditorKeyUp(EditorScreen& e, kit::Key key, kit::Modifiers mods);
void EditorMouse(EditorScreen& e, const kit::WindowEvent& event);
// The mouse wheel: a notch away from the player zooms in a step, one towards zooms out.
void EditorWheel(EditorScreen& e, int notches);
// Closing the window over unsaved changes: the editor asks first (true), and closes the program itself once
// answered; false when nothing stands in the way.
bool EditorAsksBeforeClosing(EditorScreen& e);
// One frame of the editor's screen: leaving, saving, then the picture.
void EditorFrame(TMainForm& form, std::int32_t lag_ms);

}  // namespace app
