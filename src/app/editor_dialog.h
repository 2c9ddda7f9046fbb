// The level editor's dialogs: the level's properties, the question before a level is deleted, and the question
// before unsaved changes are left (Save / Leave without saving / Stay). While one is open it takes every key,
// typed character and button of the editor; Escape closes it as its most harmless answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kit/keys.h"

namespace app {

class TMainForm;
struct EditorScreen;

enum class EditorDialog : std::uint8_t { kNone, kProperties, kDeleteLevel, kLeave };
// Its name as the dump gives it: "none", "properties", "delete", "leave".
const char* EditorDialogName(EditorDialog dialog);

// The rows of the properties dialog, top to bottom.
enum PropertyRow : std::int32_t {
    kRowName,
    kRowTileSet,
    kRowWidth,
    kRowHeight,
    kRowInfotrons,
    kRowStart,
    kRowDone,
    kPropertyRows
};

struct EditorDialogState {
    EditorDialog Shown = EditorDialog::kNone;
    // The highlighted row of the properties, or button of a question (left to right from 0).
    std::int32_t Choice = 0;
    // The leave question came from closing the window: leaving then closes the program.
    bool CloseWindowAfter = false;
    // The name is being typed into NameBuffer; Enter keeps it, Escape drops it.
    bool Typing = false;
    std::string NameBuffer;
    // The next left click on the level puts the player's start there.
    bool PlacingStart = false;
    // The tile sets beside the program the properties cycle through, found when the editor opens.
    std::vector<std::string> TileSets;
    // What the next frame does, for the answers that need the window: save then leave, or leave.
    bool SaveThenLeave = false;
    bool LeaveNow = false;
};

// The leave question, over unsaved changes; from closing the window (close_window) leaving closes the program.
void AskBeforeLeaving(EditorScreen& e, bool close_window);
// Opens the properties of the level shown, on its first row.
void OpenProperties(EditorScreen& e);
// The question before the level shown is deleted; the only level of a set is never deleted (a notice says so).
void AskBeforeDeleting(EditorScreen& e);

// Each takes its event while a dialog is open (or the start is being placed, for the mouse) and then returns true;
// false leaves it to the editor.
bool EditorDialogKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods);
bool EditorDialogTyped(EditorScreen& e, std::uint8_t c);
bool EditorDialogMouse(EditorScreen& e, const kit::WindowEvent& event);
// Escape: the name being typed is dropped, else an open dialog closes (the question to leave as Stay). False when
// no dialog was open, nor a start being placed.
bool EditorDialogEscape(EditorScreen& e);

// The dialog shown over the map, with the properties' song read from the configuration.
void DrawEditorDialog(TMainForm& form, const EditorScreen& e);

}  // namespace app
