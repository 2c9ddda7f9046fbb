#include "app/editor_view.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/editor_palette.h"
#include "app/editor_screen.h"
#include "app/editor_tiles.h"
#include "app/main_form.h"
#include "editor/tile_names.h"
#include "level/legend.h"
#include "level/level.h"
#include "level/level_checks.h"
#include "level/tile_code.h"

namespace app {

namespace {

constexpr int kStatusY = 446;
constexpr kit::Rgb kStatusColour{0, 255, 0};
constexpr kit::Rgb kNoticeColour{255, 255, 0};
constexpr kit::Pixel kLeftColour = kit::Rgb565(255, 255, 0);
constexpr kit::Pixel kRightColour = kit::Rgb565(0, 255, 255);

// The number keys' tiles, 1 to 9 then 0: the ones a level is mostly made of.
constexpr std::array<std::int32_t, 10> kNumberTiles = {
    level::SoftGround, level::Infotron, level::Boulder, level::CircuitA, 40,
    level::Exit,       level::PortRight, level::BombItem, level::EnemyStartA, level::Empty};

// The next code a level may hold after (step 1) or before (step -1) the tile's, round the legend.
std::int32_t NextLevelCode(std::int32_t code, std::int32_t step) {
    for (std::int32_t k = 0; k <= level::kLastLegendCode; ++k) {
        code = (code + step + level::kLastLegendCode + 1) % (level::kLastLegendCode + 1);
        if (level::IsLevelCode(code)) return code;
    }
    return code;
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

// Whole cells the map shows across and down.
std::int32_t ColumnsShown(const EditorScreen& e) { return std::max(MapWidth(e) / e.Zoom, 1); }
std::int32_t RowsShown(const EditorScreen& e) { return std::max(kEditorMapHeight / e.Zoom, 1); }

// Grid rows (or columns) 0 .. cells + 1 are the level with its frame; the first shown is never more than needed to
// show the last, nor below 0.
std::int32_t ClampScroll(std::int32_t scroll, std::int32_t cells, std::int32_t shown) {
    return std::clamp(scroll, 0, std::max(cells + 2 - shown, 0));
}

void ClampView(EditorScreen& e) {
    const level::LevelRecord& l = e.Doc.Level();
    e.ScrollRow = ClampScroll(e.ScrollRow, l.Height, RowsShown(e));
    e.ScrollCol = ClampScroll(e.ScrollCol, l.Width, ColumnsShown(e));
}

// The first shown so that `at` and the cells round it (as many as there is room for) are shown.
std::int32_t ScrollToShow(std::int32_t scroll, std::int32_t at, std::int32_t shown) {
    const std::int32_t margin = shown >= 3 ? 1 : 0;
    if (at - margin < scroll) scroll = at - margin;
    if (at + margin >= scroll + shown) scroll = at + margin - shown + 1;
    return scroll;
}

void KeepCursorInView(EditorScreen& e) {
    e.ScrollRow = ScrollToShow(e.ScrollRow, e.CursorRow, RowsShown(e));
    e.ScrollCol = ScrollToShow(e.ScrollCol, e.CursorCol, ColumnsShown(e));
    ClampView(e);
}

void KeepCursorInLevel(EditorScreen& e) {
    const level::LevelRecord& l = e.Doc.Level();
    e.CursorRow = std::clamp(e.CursorRow, 1, std::max(l.Height, 1));
    e.CursorCol = std::clamp(e.CursorCol, 1, std::max(l.Width, 1));
}

// A frame round a cell: inside it for cells big enough to show through it, round it where a cell is a few pixels.
void MarkCell(kit::Surface& s, const EditorScreen& e, std::int32_t row, std::int32_t col, kit::Pixel colour) {
    kit::Rect r = CellOnScreen(e, row, col);
    int thick = 2;
    if (e.Zoom <= 10) {
        r = kit::Rect{r.x - 1, r.y - 1, r.w + 2, r.h + 2};
        thick = 1;
    }
    if (r.x + r.w <= 0 || r.y + r.h <= 0 || r.x >= MapWidth(e) || r.y >= kEditorMapHeight) return;
    s.FillRect(kit::Rect{r.x, r.y, r.w, thick}, colour);
    s.FillRect(kit::Rect{r.x, r.y + r.h - thick, r.w, thick}, colour);
    s.FillRect(kit::Rect{r.x, r.y, thick, r.h}, colour);
    s.FillRect(kit::Rect{r.x + r.w - thick, r.y, thick, r.h}, colour);
}

// The checks and the count of infotrons, once for each state of the level.
void CheckLevel(EditorScreen& e) {
    const std::uint64_t hash = e.Doc.Hash();
    if (e.Checked && e.CheckedHash == hash) return;
    const level::LevelRecord& l = e.Doc.Level();
    const auto warnings = e.Doc.Warnings();
    e.WarningCount = static_cast<std::int32_t>(warnings.size());
    std::snprintf(e.FirstWarning, sizeof e.FirstWarning, "%s", warnings.empty() ? "" : warnings.front().Text.c_str());
    e.InfotronsOnMap = static_cast<std::int32_t>(std::count_if(
        l.Cells.begin(), l.Cells.end(), [](const level::StoredCell& c) { return c.Code == level::Infotron; }));
    e.CheckedHash = hash;
    e.Checked = true;
}

int Print(std::string_view name) { return static_cast<int>(std::min<std::size_t>(name.size(), 64)); }

}  // namespace

int MapWidth(const EditorScreen& e) { return e.PaletteShown ? kit::kScreenWidth - kPaletteWidth : kit::kScreenWidth; }

MapCell MapCellAt(const EditorScreen& e, int x, int y) {
    MapCell m;
    m.OnMap = x >= 0 && y >= 0 && x < MapWidth(e) && y < kEditorMapHeight;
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
    const MapCell m = MapCellAt(e, x, y);
    if (!m.OnMap || !InsideLevel(e, m.Row, m.Col)) return;
    e.CursorRow = m.Row;
    e.CursorCol = m.Col;
}

void Scroll(EditorScreen& e, std::int32_t rows, std::int32_t cols) {
    e.ScrollRow += rows;
    e.ScrollCol += cols;
    ClampView(e);
}

void MoveCursor(EditorScreen& e, std::int32_t rows, std::int32_t cols) {
    e.CursorRow += rows;
    e.CursorCol += cols;
    KeepCursorInLevel(e);
    KeepCursorInView(e);
}

void ZoomBy(EditorScreen& e, int steps) {
    const int last = static_cast<int>(kEditorZooms.size()) - 1;
    const int step = std::clamp(static_cast<int>(ZoomStep(e.Zoom)) - steps, 0, last);
    const std::int32_t zoom = kEditorZooms[static_cast<std::size_t>(step)];
    KeepCursorInLevel(e);
    // The point of the picture at the middle of the cursor's cell, if the map shows it.
    const kit::Rect was = CellOnScreen(e, e.CursorRow, e.CursorCol);
    const int x = was.x + was.w / 2, y = was.y + was.h / 2;
    const bool shown = x >= 0 && y >= 0 && x < MapWidth(e) && y < kEditorMapHeight;
    e.Zoom = zoom;
    if (shown) {
        e.ScrollRow = e.CursorRow - y / zoom;
        e.ScrollCol = e.CursorCol - x / zoom;
    } else {
        e.ScrollRow = e.CursorRow - RowsShown(e) / 2;
        e.ScrollCol = e.CursorCol - ColumnsShown(e) / 2;
    }
    KeepCursorInView(e);
}

void ViewKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    namespace k = kit::keys;
    if (key == k::kUp) MoveCursor(e, -1, 0);
    if (key == k::kDown) MoveCursor(e, 1, 0);
    if (key == k::kLeft) MoveCursor(e, 0, -1);
    if (key == k::kRight) MoveCursor(e, 0, 1);
    if (mods.ctrl || mods.alt) return;
    if (key == '=' || key == '+' || key == k::kKpPlus) ZoomBy(e, 1);
    if (key == '-' || key == k::kKpMinus) ZoomBy(e, -1);
    // Shift chooses the right button's tile, as with the number keys.
    std::int32_t& tile = mods.shift ? e.RightTile : e.LeftTile;
    if (key == k::kPageUp) tile = NextLevelCode(tile, -1);
    if (key == k::kPageDown) tile = NextLevelCode(tile, 1);
    if (key >= '0' && key <= '9') {
        const std::int32_t code = kNumberTiles[static_cast<std::size_t>(key == '0' ? 9 : key - '1')];
        tile = code;
    }
    if (key == k::kTab) {
        e.PaletteShown = !e.PaletteShown;
        e.PaletteHover = -1;
        KeepCursorInView(e);
    }
}

void EditorWheel(EditorScreen& e, int notches) {
    if (e.Open && notches != 0) ZoomBy(e, notches);
}

void KeepViewOnLevel(EditorScreen& e) {
    KeepCursorInLevel(e);
    ClampView(e);
}

void PrepareView(TMainForm& form, EditorScreen& e) {
    e.Zoom = kEditorZooms[ZoomStep(e.Zoom)];
    KeepCursorInLevel(e);
    ClampView(e);
    e.Tiles.Make(form.patratele, form.LoadedTileSet);
    CheckLevel(e);
}

void DrawMap(TMainForm& form, const EditorScreen& e) {
    kit::Surface& s = form.dxdraw;
    const level::LevelRecord& l = e.Doc.Level();
    const std::int32_t z = e.Zoom;
    // Part of a cell shows at the map's right edge; the palette covers what lies beyond.
    const std::int32_t rows = (kEditorMapHeight + z - 1) / z, cols = (MapWidth(e) + z - 1) / z;
    for (std::int32_t r = 0; r < rows; ++r) {
        const std::int32_t row = e.ScrollRow + r;
        if (row > l.Height + 1) break;
        for (std::int32_t c = 0; c < cols; ++c) {
            const std::int32_t col = e.ScrollCol + c;
            const std::int32_t code = CodeAt(l, row, col);
            if (code < 0) break;
            const std::int32_t pattern = InsideLevel(e, row, col) ? std::max(l.Cell(row, col).PatternBase, 0) : 0;
            e.Tiles.Draw(s, z, code, pattern, c * z, r * z);
        }
    }
    // The start: a yellow frame round its cell; the keyboard cursor: a white one.
    const level::CellPos start = level::CellOfPoint(l.StartX, l.StartY);
    MarkCell(s, e, start.Row, start.Col, kit::Rgb565(255, 255, 0));
    MarkCell(s, e, e.CursorRow, e.CursorCol, kit::Rgb565(255, 255, 255));
}

void DrawStatus(TMainForm& form, const EditorScreen& e) {
    kit::Surface& s = form.dxdraw;
    const level::LevelRecord& l = e.Doc.Level();
    char line[256];
    const std::string_view tile = editor::TileName(InsideLevel(e, e.CursorRow, e.CursorCol)
                                                       ? l.Cell(e.CursorRow, e.CursorCol).Code
                                                       : -1);
    // A quota of 0 asks for every infotron on the map.
    char needed[16] = "all";
    if (l.InfotronQuota > 0) std::snprintf(needed, sizeof needed, "%d", static_cast<int>(l.InfotronQuota));
    std::snprintf(line, sizeof line, "Level %d/%d   %d,%d %.*s   Infotrons %d / %s   %s   %d px%s",
                  static_cast<int>(e.Doc.Current()), static_cast<int>(e.Doc.LevelCount()),
                  static_cast<int>(e.CursorRow), static_cast<int>(e.CursorCol),
                  Print(tile), tile.data(), static_cast<int>(e.InfotronsOnMap), needed, EditorToolName(e.Tool),
                  static_cast<int>(e.Zoom), e.Doc.Unsaved() ? "   *" : "");
    form.Canvas.TextOut(s, 6, kStatusY, line, 12, kStatusColour);

    const std::string_view left = editor::TileName(e.LeftTile), right = editor::TileName(e.RightTile);
    const int n = std::snprintf(line, sizeof line, "Left %.*s, right %.*s.   ", Print(left), left.data(), Print(right),
                                right.data());
    const std::size_t lead = static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof line) - 1));
    kit::Rgb colour = kStatusColour;
    if (!e.Notice.empty()) {
        std::snprintf(line + lead, sizeof line - lead, "%s", e.Notice.c_str());
        colour = kNoticeColour;
    } else if (e.WarningCount == 0) {
        std::snprintf(line + lead, sizeof line - lead, "No warnings.");
    } else {
        std::snprintf(line + lead, sizeof line - lead, "%d warning%s: %s", static_cast<int>(e.WarningCount),
                      e.WarningCount == 1 ? "" : "s", e.FirstWarning);
        colour = kNoticeColour;
    }
    form.Canvas.TextOut(s, 6, kStatusY + 16, line, 12, colour);

    // The two chosen tiles, framed in the colours the palette marks them with.
    constexpr int kShown = 20, kY = kEditorMapHeight + (kit::kScreenHeight - kEditorMapHeight - kShown) / 2;
    const int lx = kit::kScreenWidth - 2 * (kShown + 8), rx = kit::kScreenWidth - (kShown + 8);
    s.FillRect(kit::Rect{lx - 6, kEditorMapHeight, kit::kScreenWidth - lx + 6, kit::kScreenHeight - kEditorMapHeight},
               kit::Rgb565(0, 0, 64));
    s.FillRect(kit::Rect{lx - 2, kY - 2, kShown + 4, kShown + 4}, kLeftColour);
    s.FillRect(kit::Rect{rx - 2, kY - 2, kShown + 4, kShown + 4}, kRightColour);
    e.Tiles.Draw(s, kShown, e.LeftTile, 0, lx, kY);
    e.Tiles.Draw(s, kShown, e.RightTile, 0, rx, kY);
}

}  // namespace app
