#include "app/editor_level_set.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/editor_dialog.h"
#include "app/editor_screen.h"
#include "app/editor_view.h"
#include "app/main_form.h"
#include "assets/asset_names.h"
#include "kit/text_compare.h"

namespace app {

namespace {

namespace k = kit::keys;

// A step of the set: the edit mark, or the reason nothing changed.
void SetStep(EditorScreen& e, bool changed, const char* refused) {
    if (changed) EditorEdited(e);
    else e.Notice = refused;
}

// The first line of a reader's message: the status line has room for one.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The window's clipboard is there whenever the editor is open in one.
void CopyLevelText(EditorScreen& e) {
    if (!e.Clipboard) return;
    e.Clipboard->SetClipboardText(e.Doc.LevelText());
    e.Notice = "The level is on the clipboard as text.";
}

void PasteLevelText(EditorScreen& e) {
    if (!e.Clipboard) return;
    const std::string text = e.Clipboard->ClipboardText();
    if (text.empty()) {
        e.Notice = "The clipboard holds no text.";
        return;
    }
    try {
        e.Doc.PasteLevelText(text);
        EditorEdited(e);
        e.Notice = "The level was pasted from the clipboard.";
    } catch (const std::exception& err) {
        std::fprintf(stderr, "brambulon: %s\n", err.what());
        e.Notice = "Not a level: " + FirstLine(err.what());
    }
}

}  // namespace

bool EditorSetKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    // A drag in progress is one step of its own: the set waits for it to end.
    if (e.Doc.StrokeOpen()) return false;
    const bool ctrl = mods.ctrl && !mods.alt, alt = mods.alt && !mods.ctrl, plain = !mods.ctrl && !mods.alt;
    constexpr const char* kFull = "A set holds at most 100 levels.";
    if (ctrl && !mods.shift && key == k::kPageUp) e.Doc.Previous();
    else if (ctrl && !mods.shift && key == k::kPageDown) e.Doc.Next();
    else if (alt && key == k::kPageUp) SetStep(e, e.Doc.MoveLevelUp(), "The level is the first of the set.");
    else if (alt && key == k::kPageDown) SetStep(e, e.Doc.MoveLevelDown(), "The level is the last of the set.");
    else if (plain && key == k::kInsert) SetStep(e, e.Doc.InsertLevel(), kFull);
    else if (ctrl && !mods.shift && key == 'd') SetStep(e, e.Doc.DuplicateLevel(), kFull);
    else if (ctrl && key == k::kDelete) AskBeforeDeleting(e);
    else if (ctrl && mods.shift && key == 'c') CopyLevelText(e);
    else if (ctrl && mods.shift && key == 'v') PasteLevelText(e);
    else if (plain && !mods.shift && key == 'p') OpenProperties(e);
    else if (plain && !mods.shift && key == 'g') {
        if (e.CursorRow > 0 && e.Doc.SetStart(e.CursorRow, e.CursorCol)) EditorEdited(e);
    } else {
        return false;
    }
    // A block marked on one level is not carried to another, nor kept once the levels change places.
    if (key == k::kPageUp || key == k::kPageDown || key == k::kInsert || key == 'd' || key == k::kDelete)
        e.Selection.Height = 0;
    return true;
}

void EditorSave(TMainForm& form, EditorScreen& e) {
    e.SaveRequest = false;
    const std::string& path = e.Doc.Path();
    try {
        e.Doc.Save(path, editor::LevelDocument::SourcesFolderFor(path));
        e.Notice = "Saved, with the level sources.";
        if (!form.LevelsFilePath.empty() && path == form.LevelsFilePath) e.SavedConfiguredSet = true;
    } catch (const std::exception& err) {
        // The set file is written whole or not at all; the sources after it. Either way the set stays unsaved, so
        // leaving asks again.
        std::fprintf(stderr, "brambulon: %s\n", err.what());
        e.Notice = "Not saved: " + FirstLine(err.what());
    }
}

std::vector<std::string> TileSetsIn(const std::string& folder) {
    std::vector<std::string> sets;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() < 5 || !kit::SameTextIgnoringCase(name.substr(name.size() - 4), ".dxg")) continue;
        if (kit::SameTextIgnoringCase(name, assets::kGameArchive) || kit::SameTextIgnoringCase(name, assets::kMenuArchive) ||
            kit::SameTextIgnoringCase(name, assets::kSoundArchive))
            continue;
        sets.push_back(name);
    }
    std::sort(sets.begin(), sets.end());
    return sets;
}

}  // namespace app
