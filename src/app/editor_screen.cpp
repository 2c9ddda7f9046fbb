#include "app/editor_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>

#include "app/editor_overlay.h"
#include "app/editor_tools.h"
#include "app/editor_view.h"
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

// The number keys' tiles, 1 to 9 then 0: the ones a level is mostly made of.
constexpr std::array<std::int32_t, 10> kNumberTiles = {
    level::SoftGround, level::Infotron, level::Boulder, level::CircuitA, 40,
    level::Exit,       level::PortRight, level::BombItem, level::EnemyStartA, level::Empty};

// The next code a level may hold after (step 1) or before (step -1) the tool's, round the legend.
std::int32_t NextLevelCode(std::int32_t code, std::int32_t step) {
    for (std::int32_t k = 0; k <= level::kLastLegendCode; ++k) {
        code = (code + step + level::kLastLegendCode + 1) % (level::kLastLegendCode + 1);
        if (level::IsLevelCode(code)) return code;
    }
    return code;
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

}  // namespace

const char* EditorToolName(EditorTool tool) {
    switch (tool) {
    case EditorTool::kBrush: return "brush";
    case EditorTool::kLine: return "line";
    case EditorTool::kRectangle: return "rectangle";
    case EditorTool::kFill: return "fill";
    case EditorTool::kPick: return "pick";
    case EditorTool::kSelect: return "select";
    }
    return "brush";
}

void EditorEdited(EditorScreen& e) {
    e.Notice.clear();
    e.LeaveWarned = false;
}

void EditorKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    if (!e.Open || EditorToolKeyDown(e, key, mods)) return;
    namespace k = kit::keys;
    if (key == k::kUp) Scroll(e, -1, 0);
    if (key == k::kDown) Scroll(e, 1, 0);
    if (key == k::kLeft) Scroll(e, 0, -1);
    if (key == k::kRight) Scroll(e, 0, 1);
    if (key == k::kPageUp) e.LeftTile = NextLevelCode(e.LeftTile, -1);
    if (key == k::kPageDown) e.LeftTile = NextLevelCode(e.LeftTile, 1);
    if (key >= '0' && key <= '9' && !mods.ctrl && !mods.alt)
        e.LeftTile = kNumberTiles[static_cast<std::size_t>(key == '0' ? 9 : key - '1')];
    // Undo and redo wait for a drag to end: its stroke is one step.
    if (mods.ctrl && !e.Doc.StrokeOpen()) {
        if (key == 'z' && e.Doc.Undo()) EditorEdited(e);
        if (key == 'y' && e.Doc.Redo()) EditorEdited(e);
        if (key == 's') e.SaveRequest = true;
    }
    EditorToolFollowCursor(e);
}

void EditorKeyUp(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    if (e.Open) EditorToolKeyUp(e, key, mods);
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
    e.Dragging = false;
    e.Selection.Height = 0;
    SwitchScreen(scrEditor);
}

void EditorFrame(TMainForm& form, std::int32_t) {
    EditorScreen& e = form.Editor;
    if (!e.Open) {
        form.SwitchScreen(e.ReturnTo);
        return;
    }
    // Escape over unsaved changes only warns: a second one, with nothing edited between, leaves without saving.
    if (form.Input.EscapePressed && EditorToolDrop(e)) form.Input.EscapePressed = false;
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
    // An undo may have taken back a turn or a resize: the status line reads the cell under the cursor.
    KeepCursorOnLevel(e);
    form.dxdraw.Fill(0);
    if (form.dxdraw.Blind()) return;
    DrawMap(form, e);
    DrawToolOverlay(form, e);
    form.dxdraw.FillRect(kit::Rect{0, kEditorMapHeight, kit::kScreenWidth, kit::kScreenHeight - kEditorMapHeight},
                         kit::Rgb565(0, 0, 64));
    DrawStatus(form, e);
    frontend::DrawMouseCursor(form.MenuView);
}

}  // namespace app
