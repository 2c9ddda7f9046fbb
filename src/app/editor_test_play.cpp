#include "app/editor_test_play.h"

#include <cstdio>
#include <filesystem>

#include "app/editor_screen.h"
#include "app/main_form.h"
#include "level/level.h"
#include "level/level_hash.h"
#include "level/par_times.h"
#include "sim/play_state.h"

namespace app {

namespace {

constexpr std::int32_t kBannerMs = 2000;  // as long as the game shows its level-end banner

bool StartsWith(std::string_view line, std::string_view word) {
    return line.substr(0, word.size()) == word && (line.size() == word.size() || line[word.size()] == ' ');
}

}  // namespace

bool TestPlaying(const TMainForm& form) { return form.Editor.TestPlay.Active; }

bool TestPlayKeyDown(EditorScreen& e, kit::Key key, kit::Modifiers mods) {
    EditorTestPlay& t = e.TestPlay;
    if (key == kit::keys::kF9 && !mods.ctrl && !mods.alt) {
        // A drag of the brush ends first: it is one step, and the level played is the one it leaves.
        if (!e.Doc.StrokeOpen()) t.Wanted = mods.shift ? EditorTestPlay::Request::kFromCursor
                                                       : EditorTestPlay::Request::kFromStart;
        return true;
    }
    if (key != 'k' || mods.ctrl || mods.alt) return false;
    if (!t.Won) e.Notice = "No won test run to keep: F9 plays the level.";
    else if (!t.NotKeepable.empty()) e.Notice = t.NotKeepable;
    else if (t.WonRun.LevelHash != e.Doc.Hash())
        e.Notice = "This is not the level the last test run won: F9 plays it as it stands.";
    else {
        e.Doc.KeepSolution(t.WonRun);
        e.Notice = "Solution kept: Ctrl+S writes it beside the level's source.";
    }
    return true;
}

bool StartAskedTestPlay(TMainForm& form) {
    EditorScreen& e = form.Editor;
    EditorTestPlay& t = e.TestPlay;
    if (t.Wanted == EditorTestPlay::Request::kNone) return false;
    const bool from_cursor = t.Wanted == EditorTestPlay::Request::kFromCursor;
    t.Wanted = EditorTestPlay::Request::kNone;
    level::LevelRecord record = e.Doc.Level();
    if (from_cursor) {
        if (e.CursorRow < 1 || e.CursorRow > record.Height || e.CursorCol < 1 || e.CursorCol > record.Width) {
            e.Notice = "Shift+F9 plays from the cursor: put it on a cell of the level first.";
            return false;
        }
        record.StartX = e.CursorCol * level::kCellSize + level::kCellSize / 2;
        record.StartY = e.CursorRow * level::kCellSize + level::kCellSize / 2;
    }
    t.Record = std::move(record);
    t.Level = e.Doc.Current();
    t.FromStart = !from_cursor;
    t.SavedLevel = form.Roster.CurrentLevel;
    t.SavedSong = form.MusicPlayer.CurrentSong;
    t.Active = true;
    // The level's song is the one its number gets, as for any level of the set.
    form.Roster.CurrentLevel = t.Level;
    form.ResetFrontEnd();
    form.SwitchScreen(scrLevelStart);
    return true;
}

void LoadTestLevel(TMainForm& form) {
    const EditorTestPlay& t = form.Editor.TestPlay;
    form.loadlevel(t.Record, std::filesystem::path(form.Editor.Doc.Path()).filename().string(), t.Level);
}

void NoteTestRun(TMainForm& form, std::string_view run, std::int32_t result) {
    EditorTestPlay& t = form.Editor.TestPlay;
    if (result != sim::ResultMadeIt) return;
    t.Won = true;
    t.WonRun.LevelHash = form.LoadedLevelHash;
    t.WonRun.Script = SolutionLines(run, form.Settings.Speed);
    t.NotKeepable.clear();
    // A solution plays the level as a player starts it, with nothing a script cannot give again.
    if (!t.FromStart) t.NotKeepable = "That run began at the cursor: only a run from the start is kept as a solution.";
    else if (form.RunRewound()) t.NotKeepable = "That run was rewound: only a run played straight through is kept.";
    else if (form.Input.CheatMode) t.NotKeepable = "That run had cheats on: it is not kept as a solution.";
}

void TestPlayLevelEnd(TMainForm& form, std::int32_t lag_ms) {
    sim::PlayState& p = form.Play;
    p.LevelEndTime += lag_ms;
    if (p.LevelEndTime <= kBannerMs && !form.Input.EscapePressed) return;
    const EditorTestPlay& t = form.Editor.TestPlay;
    std::string notice;
    if (p.LevelResult == sim::ResultMadeIt) {
        notice = "Won in " + level::FormatPlayTime(static_cast<std::int64_t>(p.PlayTime)) + ". " +
                 (t.NotKeepable.empty() ? "K keeps the run as the level's solution." : t.NotKeepable);
    } else {
        notice = p.LevelResult == sim::ResultAborted ? "Test run given up." : "Test run lost.";
    }
    EndTestPlay(form, notice);
}

void EndTestPlay(TMainForm& form, const std::string& notice) {
    EditorScreen& e = form.Editor;
    EditorTestPlay& t = e.TestPlay;
    t.Active = false;
    form.LevelRun.Stop();
    form.Roster.CurrentLevel = t.SavedLevel;
    form.Play.LevelEndTime = 0;
    form.ResetFrontEnd();
    // An Escape that ended the run must not go on to leave the editor.
    form.Input.EscapePressed = false;
    if (t.SavedSong > 0) {
        form.StartMusic(t.SavedSong);
    } else {
        form.StopMusic();
        form.ForgetCurrentSong();
    }
    e.Notice = notice;
    form.SwitchScreen(scrEditor);
}

void DrawSolutionMark(TMainForm& form, const EditorScreen& e) {
    if (!e.Doc.Solution()) return;
    const bool stale = e.Doc.SolutionStale();
    const std::string text = stale ? "Solution stale" : "Solution";
    constexpr int kSize = 12, kY = 446;
    // Left of the two chosen tiles' pictures at the status line's right end.
    const int x = kit::kScreenWidth - 64 - form.Canvas.TextWidth(text, kSize);
    form.Canvas.TextOut(form.dxdraw, x, kY, text, kSize, stale ? kit::Rgb{255, 255, 0} : kit::Rgb{0, 255, 0});
}

std::string SolutionLines(std::string_view run, std::int32_t speed) {
    std::string out;
    bool opening = true;
    while (!run.empty()) {
        const std::size_t end = run.find('\n');
        const std::string_view line = run.substr(0, end);
        run = end == std::string_view::npos ? std::string_view() : run.substr(end + 1);
        if (opening) {
            // The replay's own lines go: the level's number is the set's to say, and the player and the saved
            // files belong to the session the run was played in, not to the level.
            if (line.starts_with("#") || StartsWith(line, "level") || StartsWith(line, "player") ||
                StartsWith(line, "data"))
                continue;
            if (StartsWith(line, "seed") || StartsWith(line, "level-hash") || StartsWith(line, "hold") ||
                StartsWith(line, "held")) {
                out.append(line).append("\n");
                continue;
            }
            opening = false;
            // The player's speed is a setting, not the level's: played at another one, the run goes elsewhere.
            out += "expect Speed " + std::to_string(speed) + "\n";
        }
        out.append(line).append("\n");
    }
    if (opening) out += "expect Speed " + std::to_string(speed) + "\n";
    return out + "# The player stands below the exit and the level ends as made it.\nexpect CurrentScreen " +
           std::to_string(scrLevelEnd) + "\nexpect LevelResult 1\n";
}

}  // namespace app
