// Where the level editor draws its map: the zoom (pixels a tile), the scroll, and the one mapping between a point
// of the picture and a cell of the level that the drawing, the pointer and the tools all use.
#pragma once

#include <cstdint>

#include "kit/surface.h"

namespace app {

class TMainForm;
struct EditorScreen;

// The map fills the picture above the status line.
inline constexpr int kEditorMapHeight = 440;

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

// The pointer at a point of the picture: the cell under it (0, 0 off the map or the level).
void PointAt(EditorScreen& e, int x, int y);
// The map scrolled by whole cells, no further than keeps a cell of the level in its top left corner.
void Scroll(EditorScreen& e, std::int32_t rows, std::int32_t cols);

void DrawMap(TMainForm& form, const EditorScreen& e);
void DrawStatus(TMainForm& form, EditorScreen& e);

}  // namespace app
