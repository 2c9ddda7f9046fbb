/*
 * Maps each tile code a level may hold to a cell of the palette's grid and back, then uses that
 * mapping to handle the pointer over the panel and to draw it. A code's place is its rank among
 * the level codes below it, laid out seven to a row of 40-pixel cells under the title.
 * PaletteCodeAt undoes PaletteTileRect by walking the codes again, so both always agree on the
 * order. PaletteMouse keeps the hovered code current on every event, and DrawPalette reads that
 * code together with the two chosen tiles.
 */
#include "app/editor_palette.h"

#include "app/editor_screen.h"
#include "app/main_form.h"
#include "editor/tile_names.h"
#include "frontend/menu_widgets.h"
#include "level/legend.h"
#include "level/level_checks.h"
#include "level/tile_code.h"

namespace app {

namespace {

constexpr int kColumns = 7;
constexpr int kTile = 40;
// The panel is framed as the game frames a level, in its pieces at 10 pixels.
constexpr int kFrame = 10;
constexpr int kGridX = kPaletteRect.x + kFrame;
constexpr int kGridY = 30;
constexpr int kTitleY = kFrame;

// Half-open: a point on the right or bottom edge is outside.
bool Holds(const kit::Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

void Outline(kit::Surface& s, kit::Rect r, int thickness, kit::Pixel colour) {
    s.FillRect(kit::Rect{r.x, r.y, r.w, thickness}, colour);
    s.FillRect(kit::Rect{r.x, r.y + r.h - thickness, r.w, thickness}, colour);
    s.FillRect(kit::Rect{r.x, r.y, thickness, r.h}, colour);
    s.FillRect(kit::Rect{r.x + r.w - thickness, r.y, thickness, r.h}, colour);
}

}  // namespace

// Example: the code whose rank among level codes is 9 lands in column 9 % 7 = 2 and row 9 / 7 = 1,
// at kGridX + 80, kGridY + 40. A code a level may not hold gets an empty rectangle, and callers
// test its zero width.
kit::Rect PaletteTileRect(std::int32_t code) {
    if (!level::IsLevelCode(code)) return {};
    int index = 0;
    for (std::int32_t c = 0; c < code; ++c) index += level::IsLevelCode(c) ? 1 : 0;
    return kit::Rect{kGridX + index % kColumns * kTile, kGridY + index / kColumns * kTile, kTile, kTile};
}

// A cell past the last code falls through the walk and gives -1, as does a point left of or above
// the grid.
std::int32_t PaletteCodeAt(int x, int y) {
    if (x < kGridX || y < kGridY) return -1;
    const int col = (x - kGridX) / kTile, row = (y - kGridY) / kTile;
    if (col >= kColumns) return -1;
    int index = row * kColumns + col;
    for (std::int32_t c = 0; c <= level::kLastLegendCode; ++c) {
        if (!level::IsLevelCode(c)) continue;
        // Counts the index down once per level code, so the code returned is the one whose rank
        // equals the cell's index.
        if (index-- == 0) return c;
    }
    return -1;
}

bool PaletteMouse(EditorScreen& e, const kit::WindowEvent& event) {
    // The hovered code is refreshed on every event, motion included, and cleared once the pointer
    // leaves the panel or the panel is hidden.
    const bool over = e.PaletteShown && Holds(kPaletteRect, event.x, event.y);
    e.PaletteHover = over ? PaletteCodeAt(event.x, event.y) : -1;
    // While a stroke is open the event is not taken, so a drag begun on the map keeps painting
    // across the panel.
    if (!over || event.type != kit::WindowEvent::Type::kMouseDown || e.Doc.StrokeOpen()) return false;
    if (e.PaletteHover >= 0 && event.button == kit::MouseButton::kLeft) e.LeftTile = e.PaletteHover;
    if (e.PaletteHover >= 0 && event.button == kit::MouseButton::kRight) e.RightTile = e.PaletteHover;
    // A press anywhere on the panel is taken, even between tiles where nothing is chosen.
    return true;
}

void DrawPalette(TMainForm& form, const EditorScreen& e) {
    if (!e.PaletteShown) return;
    kit::Surface& s = form.dxdraw;
    const kit::Rect& p = kPaletteRect;
    s.FillRect(p, kit::Rgb565(0, 0, 64));
    const int last_x = p.x + p.w - kFrame, bottom = p.y + p.h - kFrame;
    // Frame pieces step 10 pixels along each edge, and the corners are drawn afterwards over the
    // ends.
    for (int x = p.x + kFrame; x < last_x; x += kFrame) {
        e.Tiles.Draw(s, kFrame, level::FrameHorizontal, 0, x, p.y);
        e.Tiles.Draw(s, kFrame, level::FrameHorizontal, 0, x, bottom);
    }
    for (int y = p.y + kFrame; y < bottom; y += kFrame) {
        e.Tiles.Draw(s, kFrame, level::FrameVertical, 0, p.x, y);
        e.Tiles.Draw(s, kFrame, level::FrameVertical, 0, last_x, y);
    }
    e.Tiles.Draw(s, kFrame, level::FrameTopLeft, 0, p.x, p.y);
    e.Tiles.Draw(s, kFrame, level::FrameTopRight, 0, last_x, p.y);
    e.Tiles.Draw(s, kFrame, level::FrameBottomLeft, 0, p.x, bottom);
    e.Tiles.Draw(s, kFrame, level::FrameBottomRight, 0, last_x, bottom);
    const std::string_view title = e.PaletteHover >= 0 ? editor::TileName(e.PaletteHover) : "Tiles";
    form.Canvas.TextOut(s, kGridX + 2, kTitleY, title, frontend::kMenuTextSize, frontend::kGreen);
    for (std::int32_t c = 0; c <= level::kLastLegendCode; ++c) {
        const kit::Rect r = PaletteTileRect(c);
        if (r.w == 0) continue;
        e.Tiles.Draw(s, kTile, c, 0, r.x, r.y);
    }
    // The two chosen tiles, each framed in its own colour (the right one inside the left's when they are one).
    const kit::Rect left = PaletteTileRect(e.LeftTile), right = PaletteTileRect(e.RightTile);
    if (left.w > 0) Outline(s, left, 2, kit::Rgb565(255, 255, 0));
    // The right tile's outline sits 2 pixels inside its cell so it stays visible when both buttons
    // hold the same tile.
    if (right.w > 0)
        Outline(s, kit::Rect{right.x + 2, right.y + 2, right.w - 4, right.h - 4}, 2, kit::Rgb565(0, 255, 255));
    const kit::Rect hover = PaletteTileRect(e.PaletteHover);
    if (hover.w > 0)
        Outline(s, kit::Rect{hover.x - 1, hover.y - 1, hover.w + 2, hover.h + 2}, 1, kit::Rgb565(255, 255, 255));
}

}  // namespace app
