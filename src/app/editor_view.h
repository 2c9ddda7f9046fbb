// Where the level editor draws its map: the zoom (pixels a tile), the scroll, the keyboard cursor, and the one
// mapping between a point of the picture and a cell of the level that the drawing, the pointer and the tools all
// use; the map's picture and the status line under it.
#pragma once

#include <cstdint>

#include "kit/keys.h"
#include "kit/surface.h"

namespace app {

class TMainForm;
struct EditorScreen;

// The map fills the picture above the status line, left of the palette while that shows.
inline constexpr int kEditorMapHeight = 440;
int MapWidth(const EditorScreen& e);

// A cell of the grid under a point: the level's cells are 1..Width x 1..Height, the frame round them 0 and
// Width + 1. OnMap is false for a point outside the map's part of the picture.
struct MapCell {
    std::int32_t Row = 0, Col = 0;
    bool OnMap = false;
};

MapCell MapCellAt(const EditorScreen& e, int x, int y);
// The picture's rectangle of a cell of the grid (it may lie partly or wholly off the map).
kit::Rect CellOnScreen(const EditorScreen& e, std::int32_t row, std::int32_t col);
bool InsideLevel(const EditorScreen& e, std::int32_t row, std::int32_t col);

// The pointer at a point of the picture: the cursor goes to the level's cell under it; off the map or the level
// the cursor stays where it was.
void PointAt(EditorScreen& e, int x, int y);
// The map scrolled by whole cells, within the grid (no scrolling where it fits the map).
void Scroll(EditorScreen& e, std::int32_t rows, std::int32_t cols);
// The cursor moved by whole cells within the level, the map scrolled to keep it in view with a cell round it.
void MoveCursor(EditorScreen& e, std::int32_t rows, std::int32_t cols);
// `steps` zoom steps in (above 0) or out, the cursor's cell staying where it is on the picture if it can, and in
// view in any case.
void ZoomBy(EditorScreen& e, int steps);

// The view's keys: arrows, + (=) and -, number keys (Shift: the right tile), Page Up / Page Down, Tab.
void ViewKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods);

// The cursor and the scroll brought back onto the level shown, whose sides a turn, a resize or an undo may have
// changed (every frame does it too).
void KeepViewOnLevel(EditorScreen& e);
// Before a frame is drawn: the cursor and scroll brought within a level that may have changed, the tile pictures
// made for a newly read tile set, the checks run again for a changed level.
void PrepareView(TMainForm& form, EditorScreen& e);
void DrawMap(TMainForm& form, const EditorScreen& e);
void DrawStatus(TMainForm& form, const EditorScreen& e);

}  // namespace app
