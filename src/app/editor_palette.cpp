#include "app/editor_palette.h"

#include "app/editor_screen.h"
#include "app/main_form.h"
#include "editor/tile_names.h"
#include "frontend/menu_widgets.h"
#include "level/legend.h"
#include "level/level_checks.h"

namespace app {

namespace {

constexpr int kColumns = 7;
constexpr int kTile = 40;
constexpr int kPitch = kTile + 1;  // a dark line between tiles keeps alike ones apart
constexpr int kGridX = kPaletteRect.x + 7;
constexpr int kGridY = 28;
constexpr int kTitleY = 5;

bool Holds(const kit::Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

void Outline(kit::Surface& s, kit::Rect r, int thickness, kit::Pixel colour) {
    s.FillRect(kit::Rect{r.x, r.y, r.w, thickness}, colour);
    s.FillRect(kit::Rect{r.x, r.y + r.h - thickness, r.w, thickness}, colour);
    s.FillRect(kit::Rect{r.x, r.y, thickness, r.h}, colour);
    s.FillRect(kit::Rect{r.x + r.w - thickness, r.y, thickness, r.h}, colour);
}

}  // namespace

kit::Rect PaletteTileRect(std::int32_t code) {
    if (!level::IsLevelCode(code)) return {};
    int index = 0;
    for (std::int32_t c = 0; c < code; ++c) index += level::IsLevelCode(c) ? 1 : 0;
    return kit::Rect{kGridX + index % kColumns * kPitch, kGridY + index / kColumns * kPitch, kTile, kTile};
}

std::int32_t PaletteCodeAt(int x, int y) {
    if (x < kGridX || y < kGridY) return -1;
    const int col = (x - kGridX) / kPitch, row = (y - kGridY) / kPitch;
    if (col >= kColumns || (x - kGridX) % kPitch >= kTile || (y - kGridY) % kPitch >= kTile) return -1;
    int index = row * kColumns + col;
    for (std::int32_t c = 0; c <= level::kLastLegendCode; ++c) {
        if (!level::IsLevelCode(c)) continue;
        if (index-- == 0) return c;
    }
    return -1;
}

bool PaletteMouse(EditorScreen& e, const kit::WindowEvent& event) {
    const bool over = e.PaletteShown && Holds(kPaletteRect, event.x, event.y);
    e.PaletteHover = over ? PaletteCodeAt(event.x, event.y) : -1;
    if (!over || event.type != kit::WindowEvent::Type::kMouseDown || e.Doc.StrokeOpen()) return false;
    if (e.PaletteHover >= 0 && event.button == kit::MouseButton::kLeft) e.LeftTile = e.PaletteHover;
    if (e.PaletteHover >= 0 && event.button == kit::MouseButton::kRight) e.RightTile = e.PaletteHover;
    return true;
}

void DrawPalette(TMainForm& form, const EditorScreen& e) {
    if (!e.PaletteShown) return;
    kit::Surface& s = form.dxdraw;
    // The panel in the colours of the game's steel frame, on the status line's blue.
    s.FillRect(kPaletteRect, kit::Rgb565(0, 0, 64));
    Outline(s, kPaletteRect, 3, kit::Rgb565(150, 160, 178));
    Outline(s, kit::Rect{kPaletteRect.x + 3, kPaletteRect.y + 3, kPaletteRect.w - 6, kPaletteRect.h - 6}, 1,
            kit::Rgb565(60, 66, 84));
    const std::string_view title = e.PaletteHover >= 0 ? editor::TileName(e.PaletteHover) : "Tiles";
    form.Canvas.TextOut(s, kGridX, kTitleY, title, frontend::kMenuTextSize, frontend::kGreen);
    for (std::int32_t c = 0; c <= level::kLastLegendCode; ++c) {
        const kit::Rect r = PaletteTileRect(c);
        if (r.w == 0) continue;
        e.Tiles.Draw(s, kTile, c, 0, r.x, r.y);
    }
    // The two chosen tiles, each framed in its own colour (the right one inside the left's when they are one).
    const kit::Rect left = PaletteTileRect(e.LeftTile), right = PaletteTileRect(e.RightTile);
    if (left.w > 0) Outline(s, left, 2, kit::Rgb565(255, 255, 0));
    if (right.w > 0)
        Outline(s, kit::Rect{right.x + 2, right.y + 2, right.w - 4, right.h - 4}, 2, kit::Rgb565(0, 255, 255));
    const kit::Rect hover = PaletteTileRect(e.PaletteHover);
    if (hover.w > 0)
        Outline(s, kit::Rect{hover.x - 1, hover.y - 1, hover.w + 2, hover.h + 2}, 1, kit::Rgb565(255, 255, 255));
}

}  // namespace app
