#include "app/editor_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>

#include "app/main_form.h"
#include "editor/tile_names.h"
#include "frontend/menu_widgets.h"
#include "kit/data_file.h"
#include "level/legend.h"
#include "level/level.h"
#include "level/level_checks.h"
#include "level/level_error.h"
#include "level/tile_code.h"

namespace app {

namespace {

// The map fills the picture above the status line: 16 x 11 cells at 40 pixels.
constexpr int kMapHeight = 440;
constexpr int kStatusY = 446;
constexpr kit::Rgb kStatusColour{0, 255, 0};
constexpr kit::Rgb kNoticeColour{255, 255, 0};

// The number keys' tiles, 1 to 9 then 0: the ones a level is mostly made of.
constexpr std::array<std::int32_t, 10> kNumberTiles = {
    level::SoftGround, level::Infotron, level::Boulder, level::CircuitA, 40,
    level::Exit,       level::PortRight, level::BombItem, level::EnemyStartA, level::Empty};

bool InsideLevel(const level::LevelRecord& l, std::int32_t row, std::int32_t col) {
    return row >= 1 && row <= l.Height && col >= 1 && col <= l.Width;
}

// The cell under a point of the picture, (0, 0) off the map or the level.
void PointAt(EditorScreen& e, int x, int y) {
    e.CursorRow = e.CursorCol = 0;
    if (x < 0 || y < 0 || x >= kit::kScreenWidth || y >= kMapHeight) return;
    const std::int32_t row = e.ScrollRow + y / kEditorZoom, col = e.ScrollCol + x / kEditorZoom;
    if (!InsideLevel(e.Doc.Level(), row, col)) return;
    e.CursorRow = row;
    e.CursorCol = col;
}

// The map starts at the frame's top left (row and column 0) and scrolls no further than keeps a cell of the level
// in its top left corner.
void Scroll(EditorScreen& e, std::int32_t rows, std::int32_t cols) {
    const level::LevelRecord& l = e.Doc.Level();
    e.ScrollRow = std::clamp(e.ScrollRow + rows, 0, std::max(l.Height, 0));
    e.ScrollCol = std::clamp(e.ScrollCol + cols, 0, std::max(l.Width, 0));
}

// The next code a level may hold after (step 1) or before (step -1) the tool's, round the legend.
std::int32_t NextLevelCode(std::int32_t code, std::int32_t step) {
    for (std::int32_t k = 0; k <= level::kLastLegendCode; ++k) {
        code = (code + step + level::kLastLegendCode + 1) % (level::kLastLegendCode + 1);
        if (level::IsLevelCode(code)) return code;
    }
    return code;
}

void Edited(EditorScreen& e) {
    e.Notice.clear();
    e.LeaveWarned = false;
}

void Leave(TMainForm& form, EditorScreen& e) {
    if (e.Doc.StrokeOpen()) e.Doc.EndStroke();
    e.Open = false;
    // The game starts its levels from the file: a set saved over its own is read again.
    if (e.SavedConfiguredSet) {
        try {
            form.OpenLevelSet();
        } catch (const level::LevelError& err) {
            kit::ShowErrorBox(kApplicationTitle, err.what(), form.Headless());
        }
    }
    form.ResetFrontEnd();
    form.SwitchScreen(e.ReturnTo);
}

void Save(TMainForm& form, EditorScreen& e) {
    e.SaveRequest = false;
    try {
        e.Doc.Save(e.Doc.Path(), {});
        e.Notice = "Saved.";
        e.LeaveWarned = false;
        if (!form.LevelsFilePath.empty() && e.Doc.Path() == form.LevelsFilePath) e.SavedConfiguredSet = true;
    } catch (const std::exception& err) {
        std::fprintf(stderr, "brambulon: %s\n", err.what());
        e.Notice = "Not saved: the file cannot be written.";
    }
}

std::int32_t InfotronsOnMap(const level::LevelRecord& l) {
    return static_cast<std::int32_t>(
        std::count_if(l.Cells.begin(), l.Cells.end(), [](const level::StoredCell& c) { return c.Code == level::Infotron; }));
}

// The code drawn at a place of the grid: the level's cells, and round them the frame the game puts round every
// level; -1 beyond the frame.
std::int32_t CodeAt(const level::LevelRecord& l, std::int32_t row, std::int32_t col) {
    if (row < 0 || col < 0 || row > l.Height + 1 || col > l.Width + 1) return -1;
    if (InsideLevel(l, row, col)) return l.Cell(row, col).Code;
    const bool top = row == 0, bottom = row == l.Height + 1, left = col == 0, right = col == l.Width + 1;
    if (top) return left ? level::FrameTopLeft : right ? level::FrameTopRight : level::FrameHorizontal;
    if (bottom) return left ? level::FrameBottomLeft : right ? level::FrameBottomRight : level::FrameHorizontal;
    return level::FrameVertical;
}

void DrawMap(TMainForm& form, const EditorScreen& e) {
    kit::Surface& s = form.dxdraw;
    const level::LevelRecord& l = e.Doc.Level();
    const assets::PictureList& tiles = form.patratele;
    const std::int32_t rows = kMapHeight / kEditorZoom, cols = kit::kScreenWidth / kEditorZoom;
    for (std::int32_t r = 0; r < rows; ++r) {
        for (std::int32_t c = 0; c < cols; ++c) {
            const std::int32_t row = e.ScrollRow + r, col = e.ScrollCol + c;
            const std::int32_t code = CodeAt(l, row, col);
            if (code < 0) continue;
            const int x = c * kEditorZoom, y = r * kEditorZoom;
            // Empty ground under every cell, so that a tile drawn with holes shows the floor through them.
            if (level::Empty < tiles.Count()) tiles.Items(level::Empty).Draw(s, x, y, 0);
            const std::int32_t pattern = InsideLevel(l, row, col) ? std::max(l.Cell(row, col).PatternBase, 0) : 0;
            if (code < tiles.Count() && code != level::Empty) tiles.Items(code).Draw(s, x, y, pattern);
        }
    }
    // The start: a yellow frame round its cell; the cell under the pointer: a white one.
    auto frame = [&](std::int32_t row, std::int32_t col, kit::Pixel colour) {
        const int x = (col - e.ScrollCol) * kEditorZoom, y = (row - e.ScrollRow) * kEditorZoom;
        if (x < 0 || y < 0 || x >= kit::kScreenWidth || y >= kMapHeight) return;
        s.FillRect(kit::Rect{x, y, kEditorZoom, 2}, colour);
        s.FillRect(kit::Rect{x, y + kEditorZoom - 2, kEditorZoom, 2}, colour);
        s.FillRect(kit::Rect{x, y, 2, kEditorZoom}, colour);
        s.FillRect(kit::Rect{x + kEditorZoom - 2, y, 2, kEditorZoom}, colour);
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
                               std::string(editor::TileName(e.Tool)) + "   " + e.Notice;
    form.Canvas.TextOut(s, 6, kStatusY + 16, second, 12, e.Notice.empty() ? kStatusColour : kNoticeColour);
}

}  // namespace

void EditorKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    if (!e.Open) return;
    namespace k = kit::keys;
    if (key == k::kUp) Scroll(e, -1, 0);
    if (key == k::kDown) Scroll(e, 1, 0);
    if (key == k::kLeft) Scroll(e, 0, -1);
    if (key == k::kRight) Scroll(e, 0, 1);
    if (key == k::kPageUp) e.Tool = NextLevelCode(e.Tool, -1);
    if (key == k::kPageDown) e.Tool = NextLevelCode(e.Tool, 1);
    if (key >= '0' && key <= '9' && !mods.ctrl && !mods.alt)
        e.Tool = kNumberTiles[static_cast<std::size_t>(key == '0' ? 9 : key - '1')];
    // Undo and redo wait for a drag to end: its stroke is one step.
    if (mods.ctrl && !e.Doc.StrokeOpen()) {
        if (key == 'z' && e.Doc.Undo()) Edited(e);
        if (key == 'y' && e.Doc.Redo()) Edited(e);
        if (key == 's') e.SaveRequest = true;
    }
}

void EditorMouse(EditorScreen& e, const kit::WindowEvent& event) {
    if (!e.Open) return;
    using Type = kit::WindowEvent::Type;
    PointAt(e, event.x, event.y);
    const bool on_map = event.x >= 0 && event.y >= 0 && event.x < kit::kScreenWidth && event.y < kMapHeight;
    const std::int32_t row = e.ScrollRow + event.y / kEditorZoom, col = e.ScrollCol + event.x / kEditorZoom;
    if (event.type == Type::kMouseDown && !e.Doc.StrokeOpen()) {
        const std::int32_t code = event.button == kit::MouseButton::kRight ? level::Empty : e.Tool;
        if (event.button == kit::MouseButton::kMiddle || !on_map || !e.Doc.BeginStroke(code)) return;
        Edited(e);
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

void TMainForm::OpenEditor(const std::string& path, std::uint8_t return_to) {
    EditorScreen& e = Editor;
    try {
        e.Doc.Load(path);
    } catch (const std::exception& err) {
        kit::ShowErrorBox(kApplicationTitle, err.what(), headless_);
        return;
    }
    e.Open = true;
    e.ReturnTo = return_to;
    e.ScrollRow = e.ScrollCol = 0;
    e.CursorRow = e.CursorCol = 0;
    e.SaveRequest = false;
    e.LeaveWarned = false;
    e.SavedConfiguredSet = false;
    e.Checked = false;
    e.Notice.clear();
    e.TriedTileSet.clear();
    SwitchScreen(scrEditor);
}

void EditorFrame(TMainForm& form, std::int32_t) {
    EditorScreen& e = form.Editor;
    if (!e.Open) {
        form.SwitchScreen(e.ReturnTo);
        return;
    }
    // Escape over unsaved changes only warns: a second one, with nothing edited between, leaves without saving.
    if (form.Input.EscapePressed) {
        form.Input.EscapePressed = false;
        if (!e.Doc.Unsaved() || e.LeaveWarned) {
            Leave(form, e);
            return;
        }
        e.LeaveWarned = true;
        e.Notice = "Unsaved! Escape again leaves without saving, Ctrl+S saves.";
    }
    if (e.SaveRequest) Save(form, e);
    // The tiles are the level's own set, read as a level start reads it; a set that cannot be read draws nothing.
    const level::LevelRecord& l = e.Doc.Level();
    if (l.TileSetName != form.LoadedTileSet && l.TileSetName != e.TriedTileSet && !l.TileSetName.empty()) {
        e.TriedTileSet = l.TileSetName;
        form.LoadedTileSet.clear();
        try {
            form.patratele.LoadFromFile(kit::DataFilePath(form.ProgramDir(), l.TileSetName));
            form.LoadedTileSet = l.TileSetName;
        } catch (const std::exception& err) {
            std::fprintf(stderr, "brambulon: cannot load the tile set \"%s\": %s\n", l.TileSetName.c_str(), err.what());
        }
    }
    form.dxdraw.Fill(0);
    if (form.dxdraw.Blind()) return;
    DrawMap(form, e);
    form.dxdraw.FillRect(kit::Rect{0, kMapHeight, kit::kScreenWidth, kit::kScreenHeight - kMapHeight},
                         kit::Rgb565(0, 0, 64));
    DrawStatus(form, e);
    frontend::DrawMouseCursor(form.MenuView);
}

}  // namespace app
