/*
 * Runs the level editor's modal dialogs: a properties panel for the current level, and two
 * questions, one before leaving with unsaved changes and one before deleting a level. Keys, typed
 * characters, pointer events and Escape come in through the four public handlers, and
 * DrawEditorDialog paints the dialog that is shown. All of their state lives in the editor
 * screen's Dialogs: the dialog shown, the lit Choice, name typing and its buffer, a pending start
 * placement, and the SaveThenLeave, LeaveNow and CloseWindowAfter flags that an answer to the
 * leave question sets. Changes go through the document's setters, and EditorEdited runs only when
 * a setter reports a change.
 */
#include "app/editor_dialog.h"

#include <algorithm>
#include <string>

#include "app/editor_screen.h"
#include "app/editor_view.h"
#include "app/main_form.h"
#include "frontend/menu_widgets.h"
#include "level/level.h"
#include "level/tile_code.h"

namespace app {

namespace {

namespace k = kit::keys;

// Where the dialogs lie on the picture; the drawing and the pointer both use these.
constexpr kit::Rect kPropertiesPanel{100, 50, 440, 320};
// Row r covers y from 100 + 30r up to 130 + 30r, so y 175 falls on row 2, the width row.
constexpr int kRowTop = 100, kRowPitch = 30;
constexpr int kLabelX = 120, kValueX = 322;
// The arrows that step a value: "<" left of it, ">" at the panel's right.
constexpr frontend::Box kLessBox{280, 312, 0, 0}, kMoreBox{488, 520, 0, 0};
// The panel spans y 170 to 310, and the buttons at y 250 to 284 lie inside it.
constexpr kit::Rect kQuestionPanel{100, 170, 440, 140};
constexpr int kButtonTop = 250, kButtonHeight = 34;

// Only the horizontal place of a button is stored; every button shares kButtonTop and
// kButtonHeight.
struct Button {
    int left, width;
    const char* label;
};
// Answer reads these by index: 0 saves, 1 leaves without saving and 2 stays; for deleting, 0
// deletes and 1 keeps.
constexpr Button kLeaveButtons[] = {{110, 100, "Save"}, {220, 200, "Leave without saving"}, {430, 100, "Stay"}};
constexpr Button kDeleteButtons[] = {{180, 130, "Delete"}, {330, 130, "Keep"}};

// The properties panel and no dialog have no buttons, so the loops over buttons do nothing for
// them.
std::int32_t ButtonCount(EditorDialog d) {
    return d == EditorDialog::kLeave ? 3 : d == EditorDialog::kDeleteLevel ? 2 : 0;
}
// Needs i below ButtonCount(d); every dialog other than the leave question reads the delete table.
const Button& ButtonOf(EditorDialog d, std::int32_t i) {
    return d == EditorDialog::kLeave ? kLeaveButtons[i] : kDeleteButtons[i];
}

// The right and bottom edges are excluded: a rectangle at x 110 with width 100 covers x 110 to
// 209.
bool Inside(const kit::Rect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

// The button of the question under a point, or -1.
std::int32_t ButtonAt(EditorDialog d, int x, int y) {
    for (std::int32_t i = 0; i < ButtonCount(d); ++i) {
        const Button& b = ButtonOf(d, i);
        if (Inside(kit::Rect{b.left, kButtonTop, b.width, kButtonHeight}, x, y)) return i;
    }
    return -1;
}

// The row of the properties under a point, or -1.
std::int32_t RowAt(int x, int y) {
    // Only x from 110 up to 530 counts, and rows at or past kPropertyRows give -1.
    if (x < kPropertiesPanel.x + 10 || x >= kPropertiesPanel.x + kPropertiesPanel.w - 10 || y < kRowTop) return -1;
    const std::int32_t row = (y - kRowTop) / kRowPitch;
    return row < kPropertyRows ? row : -1;
}

// Choice and PlacingStart are left as they were; each caller sets those it needs.
void Close(EditorScreen& e) {
    e.Dialogs.Shown = EditorDialog::kNone;
    e.Dialogs.Typing = false;
    e.Dialogs.CloseWindowAfter = false;
}

void Answer(EditorScreen& e, std::int32_t button) {
    EditorDialogState& d = e.Dialogs;
    const EditorDialog shown = d.Shown;
    // Read before Close, which clears it.
    const bool close_window = d.CloseWindowAfter;
    Close(e);
    if (shown == EditorDialog::kLeave) {
        // The frame saves, or leaves; a save that fails keeps the editor open with its notice.
        d.CloseWindowAfter = close_window && button != 2;
        d.SaveThenLeave = button == 0;
        d.LeaveNow = button == 1;
    } else if (shown == EditorDialog::kDeleteLevel && button == 0) {
        // Nothing is marked edited if the document refuses the deletion.
        if (e.Doc.DeleteLevel()) EditorEdited(e);
    }
}

// A value of the properties one step up or down (`step` of 1 or 10, signed); the name and the start have none.
void StepProperty(EditorScreen& e, std::int32_t row, std::int32_t step) {
    const level::LevelRecord& l = e.Doc.Level();
    bool changed = false;
    switch (row) {
    case kRowTileSet: {
        const std::vector<std::string>& sets = e.Dialogs.TileSets;
        // With no tile sets known, the row cannot step.
        if (sets.empty()) break;
        const auto at = std::find(sets.begin(), sets.end(), l.TileSetName);
        const auto n = static_cast<std::int32_t>(sets.size());
        // A tile set that is not beside the program steps onto the first or last one that is.
        std::int32_t i = at == sets.end() ? (step > 0 ? -1 : n) : static_cast<std::int32_t>(at - sets.begin());
        // The tile set moves by one whatever the size of the step. With 3 sets, index 2 stepping
        // up gives (3 % 3 + 3) % 3 = 0, and index 0 stepping down gives (-1 % 3 + 3) % 3 = 2.
        i = ((i + (step > 0 ? 1 : -1)) % n + n) % n;
        changed = e.Doc.SetTileSet(sets[static_cast<std::size_t>(i)]);
        break;
    }
    // The document's Resize decides the allowed sizes and reports whether anything changed.
    case kRowWidth: changed = e.Doc.Resize(l.Width + step, l.Height); break;
    case kRowHeight: changed = e.Doc.Resize(l.Width, l.Height + step); break;
    case kRowInfotrons: changed = e.Doc.SetInfotronsNeeded(l.InfotronQuota + step); break;
    default: break;
    }
    if (changed) EditorEdited(e);
}

// The start is placed by a later left click on the level, which EditorDialogMouse handles once no
// dialog is shown.
void BeginPlacingStart(EditorScreen& e) {
    Close(e);
    e.Dialogs.PlacingStart = true;
    e.Notice = "Click the level where the player starts.";
}

// Enter (or a click) on a row of the properties.
void ActOnRow(EditorScreen& e, std::int32_t row) {
    if (row == kRowName) {
        // The panel stays open while the name is typed, starting from the current title.
        e.Dialogs.Typing = true;
        e.Dialogs.NameBuffer = e.Doc.Level().Title;
    } else if (row == kRowStart) {
        BeginPlacingStart(e);
    } else {
        // Enter on Done or on a stepped row closes the panel.
        Close(e);
    }
}

void KeepTypedName(EditorScreen& e) {
    e.Dialogs.Typing = false;
    // Typing ends even when SetName reports no change.
    if (e.Doc.SetName(e.Dialogs.NameBuffer)) EditorEdited(e);
}

// Space counts as Enter too.
bool Enter(kit::Key key) { return key == k::kReturn || key == k::kKpEnter || key == k::kSpace; }

// The count of infotron cells in the stored level, shown beside the quota.
std::int32_t InfotronsOn(const level::LevelRecord& l) {
    return static_cast<std::int32_t>(std::count_if(l.Cells.begin(), l.Cells.end(),
                                                   [](const level::StoredCell& c) { return c.Code == level::Infotron; }));
}

// k is the level's place in the set. A song of 0 means a random one, and the file name is added
// only for songs 1 to SongCount, so LevelSong 2 with SongCount 1 shows just "song 2".
std::string SongText(const TMainForm& form, std::int32_t k) {
    const state::Settings& s = form.Settings;
    if (k < 0 || k > state::kMaxLevelSongs) return "none";
    const std::int32_t song = s.LevelSong[static_cast<std::size_t>(k)];
    if (song == 0) return "one chosen at random";
    std::string text = "song " + std::to_string(song);
    if (song >= 1 && song <= s.SongCount) text += " (" + s.SongFile[song] + ")";
    return text;
}

// Fills the panel, then draws a 3-pixel outer border and a 1-pixel inner line set 5 pixels in.
void DrawPanel(TMainForm& form, const kit::Rect& r) {
    kit::Surface& s = form.dxdraw;
    s.FillRect(r, kit::Rgb565(0, 0, 40));
    const kit::Pixel outer = kit::Rgb565(0, 160, 160), inner = kit::Rgb565(0, 255, 0);
    s.FillRect(kit::Rect{r.x, r.y, r.w, 3}, outer);
    s.FillRect(kit::Rect{r.x, r.y + r.h - 3, r.w, 3}, outer);
    s.FillRect(kit::Rect{r.x, r.y, 3, r.h}, outer);
    s.FillRect(kit::Rect{r.x + r.w - 3, r.y, 3, r.h}, outer);
    s.FillRect(kit::Rect{r.x + 5, r.y + 5, r.w - 10, 1}, inner);
    s.FillRect(kit::Rect{r.x + 5, r.y + r.h - 6, r.w - 10, 1}, inner);
    s.FillRect(kit::Rect{r.x + 5, r.y + 5, 1, r.h - 10}, inner);
    s.FillRect(kit::Rect{r.x + r.w - 6, r.y + 5, 1, r.h - 10}, inner);
}

void DrawCentred(TMainForm& form, int centre_x, int y, const std::string& text, kit::Rgb colour) {
    const int w = form.Canvas.TextWidth(text, frontend::kMenuTextSize);
    form.Canvas.TextOut(form.dxdraw, centre_x - w / 2, y, text, frontend::kMenuTextSize, colour);
}

// The label is centred for text 19 pixels tall: with a height of 34 it starts 7 pixels below the
// top.
void DrawButton(TMainForm& form, const kit::Rect& r, const char* label, bool lit) {
    kit::Surface& s = form.dxdraw;
    const kit::Pixel edge = lit ? kit::Rgb565(255, 255, 0) : kit::Rgb565(0, 160, 160);
    s.FillRect(r, lit ? kit::Rgb565(40, 40, 0) : kit::Rgb565(0, 24, 48));
    s.FillRect(kit::Rect{r.x, r.y, r.w, 2}, edge);
    s.FillRect(kit::Rect{r.x, r.y + r.h - 2, r.w, 2}, edge);
    s.FillRect(kit::Rect{r.x, r.y, 2, r.h}, edge);
    s.FillRect(kit::Rect{r.x + r.w - 2, r.y, 2, r.h}, edge);
    DrawCentred(form, r.x + r.w / 2, r.y + (r.h - 19) / 2, label, lit ? frontend::kYellow : frontend::kGreen);
}

void DrawProperties(TMainForm& form, const EditorScreen& e) {
    const EditorDialogState& d = e.Dialogs;
    const level::LevelRecord& l = e.Doc.Level();
    const kit::Rect& p = kPropertiesPanel;
    DrawPanel(form, p);
    DrawCentred(form, p.x + p.w / 2, p.y + 14, "Level " + std::to_string(e.Doc.Current()) + " properties",
                frontend::kYellow);
    // The start is stored as a point and shown as the cell that holds it.
    const level::CellPos start = level::CellOfPoint(l.StartX, l.StartY);
    const std::string quota = l.InfotronQuota > 0 ? std::to_string(l.InfotronQuota) : "all";
    // Indexed by row; the empty value and null label of the Done row are never read, since that
    // row is drawn as a button.
    const std::string values[kPropertyRows] = {
        d.Typing ? d.NameBuffer + "_" : "\"" + l.Title + "\"",
        l.TileSetName,
        std::to_string(l.Width),
        std::to_string(l.Height),
        quota + " of " + std::to_string(InfotronsOn(l)),
        "row " + std::to_string(start.Row) + ", column " + std::to_string(start.Col),
        {}};
    static constexpr const char* kLabels[kPropertyRows] = {"Name", "Tile set", "Width", "Height",
                                                           "Infotrons needed", "Start", nullptr};
    for (std::int32_t row = 0; row < kPropertyRows; ++row) {
        const int y = kRowTop + row * kRowPitch;
        const bool lit = row == d.Choice;
        if (row == kRowDone) {
            DrawButton(form, kit::Rect{p.x + p.w / 2 - 60, y, 120, kRowPitch - 2}, "Done", lit);
            continue;
        }
        const kit::Rgb colour = lit ? frontend::kYellow : frontend::kGreen;
        form.Canvas.TextOut(form.dxdraw, kLabelX, y + 4, kLabels[row], frontend::kMenuTextSize, colour);
        // These are the four rows StepProperty changes.
        const bool steps = row == kRowTileSet || row == kRowWidth || row == kRowHeight || row == kRowInfotrons;
        if (steps) {
            form.Canvas.TextOut(form.dxdraw, kLessBox.left + 8, y + 4, "<", frontend::kMenuTextSize, frontend::kCyan);
            form.Canvas.TextOut(form.dxdraw, kMoreBox.left + 12, y + 4, ">", frontend::kMenuTextSize, frontend::kCyan);
        }
        form.Canvas.TextOut(form.dxdraw, kValueX, y + 4, values[row], frontend::kMenuTextSize,
                            d.Typing && row == kRowName ? frontend::kYellow : frontend::kCyan);
    }
    // Levels name no song of their own: the configuration gives each place in the set its song.
    form.Canvas.TextOut(form.dxdraw, kLabelX, p.y + p.h - 46, "Song (by its place): " + SongText(form, e.Doc.Current()),
                        12, frontend::kGreen);
    form.Canvas.TextOut(form.dxdraw, kLabelX, p.y + p.h - 28,
                        "Arrows: choose, change (Shift: by 10). Enter: type the name, place start", 10,
                        frontend::kGreen);
}

void DrawQuestion(TMainForm& form, const EditorScreen& e) {
    const EditorDialogState& d = e.Dialogs;
    const kit::Rect& p = kQuestionPanel;
    DrawPanel(form, p);
    // Any other question here is the one before deleting.
    if (d.Shown == EditorDialog::kLeave) {
        DrawCentred(form, p.x + p.w / 2, p.y + 20, "The level set has unsaved changes.", frontend::kYellow);
        DrawCentred(form, p.x + p.w / 2, p.y + 46, "Save them before leaving?", frontend::kGreen);
    } else {
        DrawCentred(form, p.x + p.w / 2, p.y + 20,
                    "Delete level " + std::to_string(e.Doc.Current()) + " of " + std::to_string(e.Doc.LevelCount()) +
                        "?",
                    frontend::kYellow);
        DrawCentred(form, p.x + p.w / 2, p.y + 46, "\"" + e.Doc.Level().Title + "\" (Ctrl+Z brings it back)",
                    frontend::kGreen);
    }
    for (std::int32_t i = 0; i < ButtonCount(d.Shown); ++i) {
        const Button& b = ButtonOf(d.Shown, i);
        DrawButton(form, kit::Rect{b.left, kButtonTop, b.width, kButtonHeight}, b.label, i == d.Choice);
    }
}

}  // namespace

// A value outside the four listed ones also gives "none".
const char* EditorDialogName(EditorDialog dialog) {
    switch (dialog) {
    case EditorDialog::kNone: return "none";
    case EditorDialog::kProperties: return "properties";
    case EditorDialog::kDeleteLevel: return "delete";
    case EditorDialog::kLeave: return "leave";
    }
    return "none";
}

void AskBeforeLeaving(EditorScreen& e, bool close_window) {
    EditorDialogState& d = e.Dialogs;
    // Closing the window while the question stands turns the question into one before closing.
    if (d.Shown != EditorDialog::kLeave) {
        Close(e);
        d.Shown = EditorDialog::kLeave;
        // A fresh question lights Save, while one already standing keeps its choice.
        d.Choice = 0;
    }
    // Once closing is asked for, it sticks until the question is answered or closed.
    d.CloseWindowAfter = d.CloseWindowAfter || close_window;
    // Any start still waiting for its click is dropped.
    d.PlacingStart = false;
}

// Replaces any other dialog and lights the name row.
void OpenProperties(EditorScreen& e) {
    Close(e);
    e.Dialogs.Shown = EditorDialog::kProperties;
    e.Dialogs.Choice = kRowName;
    e.Dialogs.PlacingStart = false;
}

void AskBeforeDeleting(EditorScreen& e) {
    // Refuses with a notice when the set holds only one level, and opens no question.
    if (e.Doc.LevelCount() <= 1) {
        e.Notice = "The only level of a set cannot be deleted.";
        return;
    }
    Close(e);
    e.Dialogs.Shown = EditorDialog::kDeleteLevel;
    // Keeping it is the answer a stray Enter gives.
    e.Dialogs.Choice = 1;
}

bool EditorDialogKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    EditorDialogState& d = e.Dialogs;
    // With any dialog shown, every key is taken, so none reaches the editor beneath.
    if (d.Shown == EditorDialog::kNone) return false;
    if (d.Shown == EditorDialog::kProperties) {
        // While typing, only Enter and Backspace act; characters arrive through EditorDialogTyped.
        if (d.Typing) {
            if (key == k::kReturn || key == k::kKpEnter) KeepTypedName(e);
            if (key == k::kBackspace && !d.NameBuffer.empty()) d.NameBuffer.pop_back();
            return true;
        }
        const std::int32_t step = mods.shift ? 10 : 1;
        if (key == k::kUp) d.Choice = std::max(d.Choice - 1, 0);
        // The choice stays between the name row and Done.
        if (key == k::kDown) d.Choice = std::min<std::int32_t>(d.Choice + 1, kRowDone);
        if (key == k::kLeft) StepProperty(e, d.Choice, -step);
        if (key == k::kRight) StepProperty(e, d.Choice, step);
        if (Enter(key)) ActOnRow(e, d.Choice);
        // A plain "p" closes the panel.
        if (key == 'p' && !mods.ctrl && !mods.alt) Close(e);
        return true;
    }
    const std::int32_t last = ButtonCount(d.Shown) - 1;
    if (key == k::kLeft || key == k::kUp) d.Choice = std::max(d.Choice - 1, 0);
    // Tab moves forward only, and the choice stops at the last button rather than wrapping.
    if (key == k::kRight || key == k::kDown || key == k::kTab) d.Choice = std::min(d.Choice + 1, last);
    if (Enter(key)) Answer(e, d.Choice);
    // Letter shortcuts: "s" saves and "l" leaves on the leave question, while "y" deletes and "n"
    // keeps on the delete question.
    if (d.Shown == EditorDialog::kLeave && key == 's' && !mods.ctrl) Answer(e, 0);
    if (d.Shown == EditorDialog::kLeave && key == 'l') Answer(e, 1);
    if (d.Shown == EditorDialog::kDeleteLevel && key == 'y') Answer(e, 0);
    if (d.Shown == EditorDialog::kDeleteLevel && key == 'n') Answer(e, 1);
    return true;
}

bool EditorDialogTyped(EditorScreen& e, std::uint8_t c) {
    EditorDialogState& d = e.Dialogs;
    if (d.Shown == EditorDialog::kNone) return false;
    // Enter, Backspace and Escape come as keys; a name holds at most 255 bytes.
    if (d.Typing && c >= 32 && c != 127 && d.NameBuffer.size() < 255) d.NameBuffer += static_cast<char>(c);
    return true;
}

bool EditorDialogMouse(EditorScreen& e, const kit::WindowEvent& event) {
    using Type = kit::WindowEvent::Type;
    EditorDialogState& d = e.Dialogs;
    const bool left_down = event.type == Type::kMouseDown && event.button == kit::MouseButton::kLeft;
    if (d.Shown == EditorDialog::kNone) {
        // With no dialog shown, only a left press while a start is waiting is taken.
        if (!d.PlacingStart || !left_down) return false;
        const MapCell at = MapCellAt(e, event.x, event.y);
        // A click off the level leaves the start waiting for one on it.
        if (at.OnMap && InsideLevel(e, at.Row, at.Col)) {
            d.PlacingStart = false;
            if (e.Doc.SetStart(at.Row, at.Col)) EditorEdited(e);
        }
        return true;
    }
    // A drag that a dialog opened over still ends with its button.
    if (event.type == Type::kMouseUp && e.Doc.StrokeOpen()) return false;
    if (d.Shown == EditorDialog::kProperties) {
        const std::int32_t row = RowAt(event.x, event.y);
        if (row < 0 || d.Typing) {
            // Clicking anywhere but the name row while typing keeps the typed name, and every
            // pointer event is still taken.
            if (left_down && d.Typing && row != kRowName) KeepTypedName(e);
            return true;
        }
        // Hovering lights the row under the pointer.
        if (event.type == Type::kMouseMove) d.Choice = row;
        if (!left_down) return true;
        d.Choice = row;
        // The arrow boxes are tested by x alone; on a row with no steps, StepProperty does
        // nothing, so such a click has no effect.
        if (kLessBox.left <= event.x && event.x < kLessBox.right) StepProperty(e, row, -1);
        else if (kMoreBox.left <= event.x && event.x < kMoreBox.right) StepProperty(e, row, 1);
        else if (row == kRowName || row == kRowStart || row == kRowDone) ActOnRow(e, row);
        return true;
    }
    const std::int32_t button = ButtonAt(d.Shown, event.x, event.y);
    // Hovering lights a button, and a left press answers with it.
    if (button >= 0 && event.type == Type::kMouseMove) d.Choice = button;
    if (button >= 0 && left_down) Answer(e, button);
    return true;
}

// Escape removes one layer at a time: name typing first, leaving the title unchanged, then the
// dialog, then a waiting start placement along with its notice.
bool EditorDialogEscape(EditorScreen& e) {
    EditorDialogState& d = e.Dialogs;
    if (d.Typing) {
        d.Typing = false;
        return true;
    }
    if (d.Shown != EditorDialog::kNone) {
        Close(e);
        return true;
    }
    if (d.PlacingStart) {
        d.PlacingStart = false;
        e.Notice.clear();
        return true;
    }
    return false;
}

// Nothing is drawn when no dialog is shown.
void DrawEditorDialog(TMainForm& form, const EditorScreen& e) {
    switch (e.Dialogs.Shown) {
    case EditorDialog::kNone: return;
    case EditorDialog::kProperties: DrawProperties(form, e); return;
    case EditorDialog::kDeleteLevel:
    case EditorDialog::kLeave: DrawQuestion(form, e); return;
    }
}

}  // namespace app
