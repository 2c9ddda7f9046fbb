#include "app/editor_overlay.h"

#include <algorithm>

#include "app/editor_screen.h"
#include "app/editor_tools.h"
#include "app/editor_view.h"
#include "app/main_form.h"
#include "editor/line_walk.h"

namespace app {

namespace {

constexpr kit::Pixel kPreviewColour = kit::Rgb565(0, 224, 255);
constexpr kit::Pixel kSelectionColour = kit::Rgb565(255, 144, 0);

// A rectangle of the picture cut to the map, so that nothing of the tools covers the status line.
void FillOnMap(kit::Surface& s, kit::Rect r, kit::Pixel colour) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, kit::kScreenWidth), y1 = std::min(r.y + r.h, kEditorMapHeight);
    if (x1 > x0 && y1 > y0) s.FillRect(kit::Rect{x0, y0, x1 - x0, y1 - y0}, colour);
}

// A frame `thick` pixels wide just inside the rectangle.
void Outline(kit::Surface& s, kit::Rect r, int thick, kit::Pixel colour) {
    FillOnMap(s, kit::Rect{r.x, r.y, r.w, thick}, colour);
    FillOnMap(s, kit::Rect{r.x, r.y + r.h - thick, r.w, thick}, colour);
    FillOnMap(s, kit::Rect{r.x, r.y, thick, r.h}, colour);
    FillOnMap(s, kit::Rect{r.x + r.w - thick, r.y, thick, r.h}, colour);
}

kit::Rect BlockOnScreen(const EditorScreen& e, const editor::CellRect& block) {
    const kit::Rect top_left = CellOnScreen(e, block.Row, block.Col);
    return kit::Rect{top_left.x, top_left.y, block.Width * e.Zoom, block.Height * e.Zoom};
}

}  // namespace

void DrawToolOverlay(TMainForm& form, const EditorScreen& e) {
    kit::Surface& s = form.dxdraw;
    // Thin enough at the smallest zoom to leave the tile seen.
    const int thick = std::max(1, e.Zoom / 20);
    auto mark = [&](std::int32_t row, std::int32_t col) {
        if (InsideLevel(e, row, col)) Outline(s, CellOnScreen(e, row, col), thick, kPreviewColour);
    };
    editor::CellRect block;
    if (DragBlock(e, block)) {
        if (e.DragTool == EditorTool::kLine) {
            editor::WalkLine(e.AnchorRow, e.AnchorCol, e.EndRow, e.EndCol, mark);
        } else if (e.DragTool == EditorTool::kRectangle) {
            // The cells the rectangle lays: its edge, or all of it with Shift held.
            const std::int32_t last_row = block.Row + block.Height - 1, last_col = block.Col + block.Width - 1;
            for (std::int32_t r = block.Row; r <= last_row; ++r)
                for (std::int32_t c = block.Col; c <= last_col; ++c)
                    if (e.ShiftHeld || r == block.Row || r == last_row || c == block.Col || c == last_col) mark(r, c);
        } else {
            Outline(s, BlockOnScreen(e, block), 2, kSelectionColour);
        }
        return;
    }
    if (SelectionOf(e, block)) Outline(s, BlockOnScreen(e, block), 2, kSelectionColour);
}

}  // namespace app
