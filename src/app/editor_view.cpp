#include "app/editor_view.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/editor_screen.h"
#include "app/main_form.h"
#include "editor/tile_names.h"
#include "level/level.h"
#include "level/tile_code.h"

namespace app {

namespace {

constexpr int kStatusY = 446;
constexpr kit::Rgb kStatusColour{0, 255, 0};
constexpr kit::Rgb kNoticeColour{255, 255, 0};

std::int32_t InfotronsOnMap(const level::LevelRecord& l) {
    return static_cast<std::int32_t>(
        std::count_if(l.Cells.begin(), l.Cells.end(), [](const level::StoredCell& c) { return c.Code == level::Infotron; }));
}

// The code drawn at a place of the grid: the level's cells, and round them the frame the game puts round every
// level; -1 beyond the frame.
std::int32_t CodeAt(const level::LevelRecord& l, std::int32_t row, std::int32_t col) {
    if (row < 0 || col < 0 || row > l.Height + 1 || col > l.Width + 1) return -1;
    if (row >= 1 && row <= l.Height && col >= 1 && col <= l.Width) return l.Cell(row, col).Code;
    const bool top = row == 0, bottom = row == l.Height + 1, left = col == 0, right = col == l.Width + 1;
    if (top) return left ? level::FrameTopLeft : right ? level::FrameTopRight : level::FrameHorizontal;
    if (bottom) return left ? level::FrameBottomLeft : right ? level::FrameBottomRight : level::FrameHorizontal;
    return level::FrameVertical;
}

}  // namespace

MapCell MapCellAt(const EditorScreen& e, int x, int y) {
    MapCell m;
    m.OnMap = x >= 0 && y >= 0 && x < kit::kScreenWidth && y < kEditorMapHeight;
    m.Row = e.ScrollRow + (y < 0 ? -1 : y / e.Zoom);
    m.Col = e.ScrollCol + (x < 0 ? -1 : x / e.Zoom);
    return m;
}

kit::Rect CellOnScreen(const EditorScreen& e, std::int32_t row, std::int32_t col) {
    return kit::Rect{(col - e.ScrollCol) * e.Zoom, (row - e.ScrollRow) * e.Zoom, e.Zoom, e.Zoom};
}

bool InsideLevel(const EditorScreen& e, std::int32_t row, std::int32_t col) {
    const level::LevelRecord& l = e.Doc.Level();
    return row >= 1 && row <= l.Height && col >= 1 && col <= l.Width;
}

void PointAt(EditorScreen& e, int x, int y) {
    e.CursorRow = e.CursorCol = 0;
    const MapCell m = MapCellAt(e, x, y);
    if (!m.OnMap || !InsideLevel(e, m.Row, m.Col)) return;
    e.CursorRow = m.Row;
    e.CursorCol = m.Col;
}

// The map starts at the frame's top left (row and column 0).
void Scroll(EditorScreen& e, std::int32_t rows, std::int32_t cols) {
    const level::LevelRecord& l = e.Doc.Level();
    e.ScrollRow = std::clamp(e.ScrollRow + rows, 0, std::max(l.Height, 0));
    e.ScrollCol = std::clamp(e.ScrollCol + cols, 0, std::max(l.Width, 0));
}

void DrawMap(TMainForm& form, const EditorScreen& e) {
    kit::Surface& s = form.dxdraw;
    const level::LevelRecord& l = e.Doc.Level();
    const assets::PictureList& tiles = form.patratele;
    const std::int32_t rows = kEditorMapHeight / e.Zoom, cols = kit::kScreenWidth / e.Zoom;
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < cols; ++c) {
            const std::int32_t row = e.ScrollRow + r, col = e.ScrollCol + c;
            const std::int32_t code = CodeAt(l, row, col);
            if (code < 0) continue;
            const int x = c * e.Zoom, y = r * e.Zoom;
            // Empty ground under every cell, so that a tile drawn with holes shows the floor through them.
            if (level::Empty < tiles.Count()) tiles.Items(level::Empty).Draw(s, x, y, 0);
            const std::int32_t pattern = InsideLevel(e, row, col) ? std::max(l.Cell(row, col).PatternBase, 0) : 0;
            if (code < tiles.Count() && code != level::Empty) tiles.Items(code).Draw(s, x, y, pattern);
        }
    }
    // The start: a yellow frame round its cell; the cell under the pointer: a white one.
    auto frame = [&](std::int32_t row, std::int32_t col, kit::Pixel colour) {
        const kit::Rect r = CellOnScreen(e, row, col);
        const int x = r.x, y = r.y;
        if (x < 0 || y < 0 || x >= kit::kScreenWidth || y >= kEditorMapHeight) return;
        s.FillRect(kit::Rect{x, y, e.Zoom, 2}, colour);
        s.FillRect(kit::Rect{x, y + e.Zoom - 2, e.Zoom, 2}, colour);
        s.FillRect(kit::Rect{x, y, 2, e.Zoom}, colour);
        s.FillRect(kit::Rect{x + e.Zoom - 2, y, 2, e.Zoom}, colour);
    };
    const level::CellPos start = level::CellOfPoint(l.StartX, l.StartY);
    frame(start.Row, start.Col, kit::Rgb565(255, 255, 0));
    if (e.CursorRow > 0) frame(e.CursorRow, e.CursorCol, kit::Rgb565(255, 255, 255));
}

void DrawStatus(TMainForm& form, EditorScreen& e) {
    kit::Surface& s = form.dxdraw;
    const level::LevelRecord& l = e.Doc.Level();
    if (!e.Checked || e.CheckedHash != e.Doc.Hash()) {
        e.WarningCount = static_cast<std::int32_t>(e.Doc.Warnings().size());
        e.CheckedHash = e.Doc.Hash();
        e.Checked = true;
    }
    std::string cell = "-";
    if (e.CursorRow > 0) {
        const std::int32_t code = l.Cell(e.CursorRow, e.CursorCol).Code;
        cell = std::to_string(e.CursorRow) + "," + std::to_string(e.CursorCol) + " " +
               std::string(editor::TileName(code));
    }
    // A quota of 0 asks for every infotron on the map.
    const std::string needed = l.InfotronQuota > 0 ? std::to_string(l.InfotronQuota) : "all";
    char counts[96];
    std::snprintf(counts, sizeof counts, "  Infotrons %d / %s  Warnings %d%s", static_cast<int>(InfotronsOnMap(l)),
                  needed.c_str(), static_cast<int>(e.WarningCount), e.Doc.Unsaved() ? "  *" : "");
    form.Canvas.TextOut(s, 6, kStatusY, cell + counts, 12, kStatusColour);
    const std::string second = "Level " + std::to_string(e.Doc.Current()) + "  Tile: " +
                               std::string(editor::TileName(e.LeftTile)) + "  Tool: " + EditorToolName(e.Tool) +
                               "   " + e.Notice;
    form.Canvas.TextOut(s, 6, kStatusY + 16, second, 12, e.Notice.empty() ? kStatusColour : kNoticeColour);
}

}  // namespace app
