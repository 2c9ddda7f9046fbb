// Test-play from the level editor. F9 plays the level shown as it stands, unsaved, on the game's own screens from
// its start, Shift+F9 from the keyboard cursor's cell; giving up with Escape, losing every life or winning brings
// the editor back exactly as it was left (document, undo history, level shown, view and unsaved mark). A test run
// counts for nothing: no records, no replays, no progress. The last won run from the start can be kept with K as
// the level's solution script, which the next save writes beside the level's source.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/level_solutions.h"
#include "kit/keys.h"
#include "level/level_record.h"

namespace app {

class TMainForm;
struct EditorScreen;

struct EditorTestPlay {
    enum class Request : std::uint8_t { kNone, kFromStart, kFromCursor };
    Request Wanted = Request::kNone;  // asked for by a key, started by the editor's next frame
    bool Active = false;              // from the level start it asked for until the editor is back
    bool FromStart = true;
    level::LevelRecord Record;        // the level played: the document's, its start moved for a run from the cursor
    std::int32_t Level = 0;           // its number in the document: the song and the solution's `level`
    // What the editor had before, given back when it returns: the player's chosen level and the song.
    std::int32_t SavedLevel = 0;
    std::int32_t SavedSong = -1;
    // The last won run as a solution, and why it may not be kept (empty: it may).
    bool Won = false;
    editor::LevelSolution WonRun;
    std::string NotKeepable;
};

// The editor's keys of test-play (F9, Shift+F9 and K), as they come between frames; true when the key was one.
bool TestPlayKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods);
// The editor's frame starts a test-play that a key asked for: true when the editor has been left for it.
bool StartAskedTestPlay(TMainForm& form);
bool TestPlaying(const TMainForm& form);
// The level-start frame of a test-play: the level as the editor holds it. Throws as level start throws.
void LoadTestLevel(TMainForm& form);
// The test run has ended with `result` (sim::ResultMadeIt ...); `run` is its recording.
void NoteTestRun(TMainForm& form, std::string_view run, std::int32_t result);
// The level-end frame of a test-play in place of the game's, which would count the level: the banner stands
// for its two seconds (Escape cuts it short), then the editor is back.
void TestPlayLevelEnd(TMainForm& form, std::int32_t lag_ms);
// Back to the editor with `notice` on its status line.
void EndTestPlay(TMainForm& form, const std::string& notice);
// On the editor's status line: whether the level shown has a solution kept, and whether it is stale.
void DrawSolutionMark(TMainForm& form, const EditorScreen& e);

// The lines of a solution from a run's recording (a replay script): of its opening lines those that make it play
// the same (the seed, the level's fingerprint, what was held as it began), a check of the speed it was played at,
// every event and frame, and the checks that it ended at the exit.
std::string SolutionLines(std::string_view run, std::int32_t speed);

}  // namespace app
