#include "app/editor_screen.h"

#include "app/editor_palette.h"
#include "app/editor_view.h"
#include "level/tile_code.h"

namespace app {

void EditorMouse(EditorScreen& e, const kit::WindowEvent& event) {
    if (!e.Open || EditorDialogMouse(e, event)) return;
    using Type = kit::WindowEvent::Type;
    if (PaletteMouse(e, event)) return;
    PointAt(e, event.x, event.y);
    const MapCell at = MapCellAt(e, event.x, event.y);
    const bool on_map = at.OnMap;
    const std::int32_t row = at.Row, col = at.Col;
    if (event.type == Type::kMouseDown && !e.Doc.StrokeOpen()) {
        const std::int32_t code = event.button == kit::MouseButton::kRight ? e.RightTile : e.LeftTile;
        if (event.button == kit::MouseButton::kMiddle || !on_map || !e.Doc.BeginStroke(code)) return;
        EditorEdited(e);
        e.DragButton = event.button;
        e.DragRow = row;
        e.DragCol = col;
        e.Doc.PaintCell(row, col);
        return;
    }
    if (!e.Doc.StrokeOpen()) return;
    // The drag is the button's that began it: the other one is let go of in vain.
    if (event.type == Type::kMouseUp) {
        if (event.button == e.DragButton) e.Doc.EndStroke();
        return;
    }
    // The pointer jumps several cells between two events when it moves fast: the stroke covers every cell
    // between, as a line; cells off the level are left out. Off the map the drag waits to come back, and goes
    // on from where it comes back.
    if (!on_map) {
        e.DragRow = -1;
        return;
    }
    if (e.DragRow < 0) {
        e.DragRow = row;
        e.DragCol = col;
    }
    e.Doc.PaintLine(e.DragRow, e.DragCol, row, col);
    e.DragRow = row;
    e.DragCol = col;
}

}  // namespace app
