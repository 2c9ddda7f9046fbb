// The level editor's palette: every tile a level may hold, in code order, in a framed panel at the right of the
// map that Tab shows and hides. A left click on a tile chooses the left button's tile, a right click the right
// button's; the tile under the pointer is named in the panel's title.
#pragma once

#include <cstdint>

#include "kit/keys.h"
#include "kit/surface.h"

namespace app {

class TMainForm;
struct EditorScreen;

// The panel's place on the picture, beside the map and above the status line.
inline constexpr int kPaletteWidth = 300;
inline constexpr kit::Rect kPaletteRect{kit::kScreenWidth - kPaletteWidth, 0, kPaletteWidth, 440};

// The code of the palette's tile at a point of the picture; -1 where there is none.
std::int32_t PaletteCodeAt(int x, int y);
// The picture's rectangle of a code's tile in the palette (empty for a code a level may not hold).
kit::Rect PaletteTileRect(std::int32_t code);

// The pointer over the palette: names the tile under it, and a button pressed on the panel chooses that tile
// and goes no further (true). A drag begun on the map passes over it untouched.
bool PaletteMouse(EditorScreen& e, const kit::WindowEvent& event);

void DrawPalette(TMainForm& form, const EditorScreen& e);

}  // namespace app
