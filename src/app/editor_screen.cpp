/*
 * Runs the level editor's screen: it routes window events to their handlers, prepares the editor
 * on opening, and does each frame's work. A key goes first to the dialogs, then test play, the
 * set's keys, the tools and the view, and the first handler that takes it ends the chain. Each
 * frame handles Escape, then a pending save, then the answer to the leave question, then a
 * requested test run, and only then loads the tile set and draws. Leaving goes through Leave,
 * which closes an open stroke and reads the game's set again if it was saved over.
 */
#include "app/editor_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>

#include "app/editor_palette.h"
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

void Leave(TMainForm& form, EditorScreen& e) {
    // An unfinished drag is closed as its undo step before the editor goes.
    if (e.Doc.StrokeOpen()) e.Doc.EndStroke();
    e.Open = false;
    // The game starts its levels from the file: a set saved over its own is read again.
    if (e.SavedConfiguredSet) {
        // A set that fails to read again is reported, but the editor is still left.
        try {
            form.OpenLevelSet();
        } catch (const level::LevelError& err) {
            kit::ShowErrorBox(kApplicationTitle, err.what(), form.Headless());
        }
    }
    form.ResetFrontEnd();
    form.SwitchScreen(e.ReturnTo);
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
    // Reached only for a value outside the enumerators.
    return "brush";
}

void EditorEdited(EditorScreen& e) { e.Notice.clear(); }

void EditorTyped(EditorScreen& e, std::uint8_t c) {
    if (e.Open) EditorDialogTyped(e, c);
}

bool EditorAsksBeforeClosing(EditorScreen& e) {
    if (!e.Open || !e.Doc.Unsaved()) return false;
    // With close_window set, answering the question closes the program rather than returning to a
    // screen.
    AskBeforeLeaving(e, true);
    return true;
}

void EditorKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    if (!e.Open) return;
    if (EditorDialogKeyDown(e, key, mods)) return;
    if (TestPlayKeyDown(e, key, mods)) return;
    if (EditorSetKeyDown(e, key, mods)) return;
    if (EditorToolKeyDown(e, key, mods)) return;
    // The view's keys fall through: the Ctrl shortcuts below are still checked after it.
    ViewKeyDown(e, key, mods);
    // Undo and redo wait for a drag to end: its stroke is one step.
    if (mods.ctrl && !e.Doc.StrokeOpen()) {
        if (key == 'z' && e.Doc.Undo()) EditorEdited(e);
        if (key == 'y' && e.Doc.Redo()) EditorEdited(e);
        if (key == 's') e.SaveRequest = true;
    }
    // The tool follows the cursor after any key not taken earlier, since arrows may have moved it.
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
    // Row and column 0 are the frame, so 1, 1 is the level's first cell.
    e.CursorRow = e.CursorCol = 1;
    e.SaveRequest = false;
    e.Dialogs = EditorDialogState{};
    e.Dialogs.TileSets = TileSetsIn(ProgramDir());
    // The clipboard is the window's display, the only place the level text goes.
    e.Clipboard = &Display();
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
    // An editor closed elsewhere hands the screen back on the next frame.
    if (!e.Open) {
        form.SwitchScreen(e.ReturnTo);
        return;
    }
    // Escape drops a line, rectangle or block being made first, unless a dialog is open; then it answers the
    // dialog; over unsaved changes it asks before leaving.
    if (form.Input.EscapePressed && e.Dialogs.Shown == EditorDialog::kNone && EditorToolDrop(e))
        form.Input.EscapePressed = false;
    if (form.Input.EscapePressed) {
        form.Input.EscapePressed = false;
        // Escape first answers or closes an open dialog; with none open, it leaves at once when
        // nothing is unsaved, or asks otherwise.
        if (!EditorDialogEscape(e)) {
            if (!e.Doc.Unsaved()) {
                Leave(form, e);
                return;
            }
            AskBeforeLeaving(e, false);
        }
    }
    if (e.SaveRequest) EditorSave(form, e);
    // The leave question's answer: a save that fails keeps the editor open, its notice saying why.
    EditorDialogState& d = e.Dialogs;
    if (d.SaveThenLeave) {
        d.SaveThenLeave = false;
        EditorSave(form, e);
        d.LeaveNow = !e.Doc.Unsaved();
        // A failed save also drops the close-window request, so a later leave returns to a screen
        // rather than quitting.
        if (!d.LeaveNow) d.CloseWindowAfter = false;
    }
    if (d.LeaveNow) {
        d.LeaveNow = false;
        if (d.CloseWindowAfter) {
            form.FormClose();
            return;
        }
        Leave(form, e);
        return;
    }

    // A test run switches screens, so nothing of the editor is drawn on this frame.
    if (StartAskedTestPlay(form)) return;
    // The tiles are the level's own set, read as a level start reads it; a set that cannot be read draws nothing.
    const level::LevelRecord& l = e.Doc.Level();
    // LoadedTileSet is cleared before the attempt, so a failed load leaves no set marked as
    // loaded. TriedTileSet keeps that name from being tried every frame, and an empty name keeps
    // whatever set is loaded.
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
    PrepareView(form, e);
    form.dxdraw.Fill(0);
    // Everything above has already run, so a blind surface skips only the drawing.
    if (form.dxdraw.Blind()) return;
    DrawMap(form, e);
    DrawToolOverlay(form, e);
    DrawPalette(form, e);
    // The status band is painted after the map and palette so nothing of theirs shows below
    // kEditorMapHeight.
    form.dxdraw.FillRect(kit::Rect{0, kEditorMapHeight, kit::kScreenWidth, kit::kScreenHeight - kEditorMapHeight},
                         kit::Rgb565(0, 0, 64));
    DrawStatus(form, e);
    DrawSolutionMark(form, e);
    DrawEditorDialog(form, e);
    // The cursor is drawn last so it stays above any dialog.
    frontend::DrawMouseCursor(form.MenuView);
}

}  // namespace app
