#include "app/editor_tools.h"

#include <algorithm>
#include <cstdlib>

#include "app/editor_palette.h"
#include "app/editor_screen.h"
#include "app/editor_view.h"
#include "editor/turns.h"
#include "level/level_checks.h"
#include "level/tile_code.h"

namespace app {

namespace {

using kit::MouseButton;

// A cell of the map brought inside the level: line, rectangle and select reach the level's edge from anywhere
// beyond it. A level with a side of 0 has no cell; its edits lay nothing.
void ClampToLevel(const EditorScreen& e, std::int32_t& row, std::int32_t& col) {
    const level::LevelRecord& l = e.Doc.Level();
    row = std::clamp(row, 1, std::max(l.Height, 1));
    col = std::clamp(col, 1, std::max(l.Width, 1));
}

void Edited(EditorScreen& e, bool changed) {
    if (changed) EditorEdited(e);
}

// The tile of a cell of the level into one of the buttons' tiles; a cell off the level, or a tile no level may
// hold (one that only arises in play), leaves it as it was.
void PickInto(const EditorScreen& e, std::int32_t& tile, std::int32_t row, std::int32_t col) {
    const std::int32_t code = e.Doc.Pick(row, col);
    if (code >= 0 && level::IsLevelCode(code)) tile = code;
}

// A press of a button (or of the key standing for it) on a cell of the map.
void Press(EditorScreen& e, MouseButton button, kit::Key key, std::int32_t row, std::int32_t col) {
    const bool right = button == MouseButton::kRight;
    std::int32_t& tile = right ? e.RightTile : e.LeftTile;
    switch (e.Tool) {
    case EditorTool::kFill:
        Edited(e, e.Doc.FloodFill(row, col, tile));
        return;
    case EditorTool::kPick:
        PickInto(e, tile, row, col);
        return;
    case EditorTool::kBrush:
        if (!e.Doc.BeginStroke(tile)) return;
        EditorEdited(e);
        e.DragRow = row;
        e.DragCol = col;
        e.Doc.PaintCell(row, col);
        break;
    case EditorTool::kSelect:
        // The right button has no tile to lay with this tool.
        if (right) return;
        e.Selection.Height = 0;
        [[fallthrough]];
    case EditorTool::kLine:
    case EditorTool::kRectangle:
        ClampToLevel(e, row, col);
        e.AnchorRow = e.EndRow = row;
        e.AnchorCol = e.EndCol = col;
        break;
    }
    e.Dragging = true;
    e.DragTool = e.Tool;
    e.DragCode = tile;
    e.DragButton = button;
    e.DragKey = key;
}

// The drag reaches a cell of the grid; on_map false: the pointer has left the map.
void DragTo(EditorScreen& e, std::int32_t row, std::int32_t col, bool on_map) {
    if (e.DragTool != EditorTool::kBrush) {
        // Off the map the block keeps the end it had.
        if (!on_map) return;
        ClampToLevel(e, row, col);
        e.EndRow = row;
        e.EndCol = col;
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

// What began the drag is let go of: a stroke ends, a line or rectangle is laid, a block is selected.
void Release(EditorScreen& e) {
    e.Dragging = false;
    switch (e.DragTool) {
    case EditorTool::kBrush:
        e.Doc.EndStroke();
        return;
    case EditorTool::kLine:
        Edited(e, e.Doc.Line(e.AnchorRow, e.AnchorCol, e.EndRow, e.EndCol, e.DragCode));
        return;
    case EditorTool::kRectangle:
        Edited(e, e.Doc.Rectangle(BlockBetween(e.AnchorRow, e.AnchorCol, e.EndRow, e.EndCol), e.DragCode,
                                  e.ShiftHeld));
        return;
    case EditorTool::kSelect:
        e.Selection = BlockBetween(e.AnchorRow, e.AnchorCol, e.EndRow, e.EndCol);
        e.SelectionLevel = e.Doc.Current();
        return;
    case EditorTool::kFill:
    case EditorTool::kPick:
        return;
    }
}

// A turn of the selection, or of the whole level when nothing is selected. A quarter turn of the level swaps its
// sides: the cursor and the map stay on it.
void TurnSelectionOrLevel(EditorScreen& e, editor::Turn turn) {
    editor::CellRect block;
    if (SelectionOf(e, block)) {
        Edited(e, e.Doc.TurnSelection(block, turn));
        e.Selection = block;
        return;
    }
    Edited(e, e.Doc.TurnWholeLevel(turn));
    KeepViewOnLevel(e);
}

void PasteAtCursor(EditorScreen& e) {
    const editor::Clip& clip = e.Doc.Clipboard();
    if (e.CursorRow <= 0 || clip.Height == 0 || !e.Doc.Paste(e.CursorRow, e.CursorCol)) return;
    EditorEdited(e);
    // What was pasted is selected, ready to be turned or copied again.
    const level::LevelRecord& l = e.Doc.Level();
    e.Selection = editor::CellRect{e.CursorRow, e.CursorCol, std::min(clip.Height, l.Height - e.CursorRow + 1),
                                   std::min(clip.Width, l.Width - e.CursorCol + 1)};
    e.SelectionLevel = e.Doc.Current();
}

}  // namespace

editor::CellRect BlockBetween(std::int32_t row0, std::int32_t col0, std::int32_t row1, std::int32_t col1) {
    return editor::CellRect{std::min(row0, row1), std::min(col0, col1), std::abs(row1 - row0) + 1,
                            std::abs(col1 - col0) + 1};
}

bool DragBlock(const EditorScreen& e, editor::CellRect& block) {
    if (!e.Dragging || e.DragTool == EditorTool::kBrush) return false;
    block = BlockBetween(e.AnchorRow, e.AnchorCol, e.EndRow, e.EndCol);
    return true;
}

bool SelectionOf(const EditorScreen& e, editor::CellRect& block) {
    if (e.Selection.Height == 0 || e.SelectionLevel != e.Doc.Current()) return false;
    block = e.Selection;
    return true;
}

std::string SelectionText(const EditorScreen& e) {
    editor::CellRect b;
    if (!SelectionOf(e, b)) return "none";
    return std::to_string(b.Row) + "-" + std::to_string(b.Row + b.Height - 1) + "," + std::to_string(b.Col) + "-" +
           std::to_string(b.Col + b.Width - 1);
}

void EditorMouse(EditorScreen& e, const kit::WindowEvent& event) {
    if (!e.Open || EditorDialogMouse(e, event)) return;
    using Type = kit::WindowEvent::Type;
    if (PaletteMouse(e, event)) return;
    PointAt(e, event.x, event.y);
    const MapCell at = MapCellAt(e, event.x, event.y);
    if (event.type == Type::kMouseDown) {
        // The middle button picks with every tool, into the left tile.
        if (event.button == MouseButton::kMiddle) {
            if (at.OnMap) PickInto(e, e.LeftTile, at.Row, at.Col);
            return;
        }
        if (!e.Dragging && at.OnMap) Press(e, event.button, 0, at.Row, at.Col);
        return;
    }
    if (!e.Dragging) return;
    // A drag held by a key follows the cursor, which the pointer sets too.
    if (e.DragKey != 0) {
        if (event.type == Type::kMouseMove) EditorToolFollowCursor(e);
        return;
    }
    // The drag is the button's that began it: the other one is let go of in vain.
    if (event.type == Type::kMouseUp) {
        if (event.button == e.DragButton) Release(e);
        return;
    }
    DragTo(e, at.Row, at.Col, at.OnMap);
}

bool EditorToolKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    namespace k = kit::keys;
    e.ShiftHeld = mods.shift;
    if (mods.alt) return false;
    // Space and Delete are the left and right buttons at the keyboard cursor; the system's repeats of a held one
    // find its drag under way and change nothing.
    if ((key == k::kSpace || key == k::kDelete) && !mods.ctrl) {
        if (!e.Dragging && e.CursorRow > 0)
            Press(e, key == k::kSpace ? MouseButton::kLeft : MouseButton::kRight, key, e.CursorRow, e.CursorCol);
        return true;
    }
    if (mods.ctrl) {
        // Ctrl+Shift with these letters is the level as text, not the block.
        if (mods.shift || e.Dragging) return false;
        editor::CellRect block;
        if (key == 'c' && SelectionOf(e, block)) e.Doc.Copy(block);
        else if (key == 'x' && SelectionOf(e, block)) Edited(e, e.Doc.Cut(block));
        else if (key == 'v') PasteAtCursor(e);
        else return false;
        return true;
    }
    switch (key) {
    case 'b': e.Tool = EditorTool::kBrush; return true;
    case 'l': e.Tool = EditorTool::kLine; return true;
    case 'r': e.Tool = EditorTool::kRectangle; return true;
    case 'f': e.Tool = EditorTool::kFill; return true;
    case 's': e.Tool = EditorTool::kSelect; return true;
    case 'i':
        // The pick key takes the tile at the cursor at once, as the middle button does under the pointer.
        e.Tool = EditorTool::kPick;
        PickInto(e, e.LeftTile, e.CursorRow, e.CursorCol);
        return true;
    default: break;
    }
    // The turns wait for a drag to end, as undo does: a stroke is one step.
    if (e.Dragging) return false;
    if (key == 'h') TurnSelectionOrLevel(e, editor::Turn::FlipHorizontal);
    else if (key == 'v') TurnSelectionOrLevel(e, editor::Turn::FlipVertical);
    else if (key == 't')
        TurnSelectionOrLevel(e, mods.shift ? editor::Turn::RotateAnticlockwise : editor::Turn::RotateClockwise);
    else return false;
    return true;
}

void EditorToolKeyUp(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    e.ShiftHeld = mods.shift;
    if (e.Dragging && e.DragKey != 0 && key == e.DragKey) Release(e);
}

void EditorToolFollowCursor(EditorScreen& e) {
    if (e.Dragging && e.DragKey != 0 && e.CursorRow > 0) DragTo(e, e.CursorRow, e.CursorCol, true);
}

bool EditorToolDrop(EditorScreen& e) {
    if (e.Dragging && e.DragTool != EditorTool::kBrush) {
        e.Dragging = false;
        return true;
    }
    editor::CellRect block;
    if (!SelectionOf(e, block)) return false;
    e.Selection.Height = 0;
    return true;
}

}  // namespace app
