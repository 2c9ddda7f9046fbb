// Test-play from the level editor through the whole window: the editor comes back exactly as it was left, through
// any number of test runs among hundreds of edits and their undoing; a run counts for nothing; K keeps a run only
// when it is a solution of the level as it stands.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "app/editor_test_play.h"
#include "app/form_fixture.h"
#include "editor/random_edits.h"
#include "level/level_hash.h"
#include "level/level_source.h"
#include "level/level_set_fixtures.h"
#include "state/players_file.h"

namespace {

using app::TMainForm;
using testing_support::FormFixture;
using Type = kit::WindowEvent::Type;

void Key(TMainForm& form, kit::Key key, kit::Modifiers mods = {}) {
    kit::WindowEvent e;
    e.type = Type::kKeyDown;
    e.key = key;
    e.mods = mods;
    form.HandleEvent(e);
    e.type = Type::kKeyUp;
    form.HandleEvent(e);
}

// Frames of 20 ms until the window shows screen `code`, at most `most` of them.
bool FramesUntil(FormFixture& f, std::uint8_t code, int most) {
    for (int i = 0; i < most && f.form->CurrentScreen != code; ++i) f.Frame(20);
    return f.form->CurrentScreen == code;
}

// Everything of the editor a test run must leave as it was.
struct EditorState {
    std::uint64_t set_hash = 0;
    std::size_t undo = 0, redo = 0;
    bool unsaved = false;
    std::int32_t level = 0, zoom = 0, scroll_row = 0, scroll_col = 0, cursor_row = 0, cursor_col = 0;
    friend bool operator==(const EditorState&, const EditorState&) = default;
};

EditorState StateOf(const TMainForm& form) {
    const app::EditorScreen& e = form.Editor;
    return EditorState{level::LevelSetHash(e.Doc.Set()), e.Doc.UndoDepth(), e.Doc.RedoDepth(), e.Doc.Unsaved(),
                       e.Doc.Current(), e.Zoom, e.ScrollRow, e.ScrollCol, e.CursorRow, e.CursorCol};
}

// F9 (with Shift: from the cursor) and a second of play, then Escape; true when the level could be played (a
// level the game cannot start brings the editor back at once, with a notice).
bool TestPlayAndGiveUp(FormFixture& f, kit::Modifiers mods = {}) {
    TMainForm& form = *f.form;
    Key(form, kit::keys::kF9, mods);
    f.Frame(20);
    f.Frame(20);
    const bool played = form.CurrentScreen == app::scrGame;
    if (played) {
        EXPECT_TRUE(app::TestPlaying(form));
        for (int i = 0; i < 50; ++i) f.Frame(20);
        Key(form, kit::keys::kEscape);
    }
    EXPECT_TRUE(FramesUntil(f, app::scrEditor, 400)) << "still on screen " << int(form.CurrentScreen);
    EXPECT_FALSE(app::TestPlaying(form));
    f.Frame(20);
    EXPECT_EQ(form.CurrentScreen, app::scrEditor) << "the Escape that ended the run left the editor";
    return played;
}

TEST(EditorTestPlay, FiveHundredEditsUndoneAndRedoneWithTestRunsBetween) {
    FormFixture f;
    TMainForm& form = *f.form;
    form.OpenEditor(f.data.Path("Brambulon.lev"), app::scrPlayerSelect);
    ASSERT_EQ(form.CurrentScreen, app::scrEditor);
    f.Frame(20);
    editor::LevelDocument& doc = form.Editor.Doc;
    std::mt19937 rng(20261214);
    std::vector<std::uint64_t> states{level::LevelSetHash(doc.Set())};
    int played = 0;
    auto test_play_keeps_everything = [&](const char* when) {
        const EditorState before = StateOf(form);
        // From the start, then from a cell of the level shown.
        played += TestPlayAndGiveUp(f);
        EXPECT_EQ(StateOf(form), before) << when;
        form.Editor.CursorRow = 1;
        form.Editor.CursorCol = 1;
        const EditorState pointed = StateOf(form);
        played += TestPlayAndGiveUp(f, kit::Modifiers{false, false, true});
        EXPECT_EQ(StateOf(form), pointed) << when << ", from the cursor";
        form.Editor.CursorRow = before.cursor_row;
        form.Editor.CursorCol = before.cursor_col;
    };
    while (states.size() <= 500) {
        const std::size_t depth = doc.UndoDepth();
        editor_testing::RandomEdit(doc, rng);
        if (doc.UndoDepth() == depth) continue;
        states.push_back(level::LevelSetHash(doc.Set()));
        if (states.size() == 250) test_play_keeps_everything("among the edits");
    }
    for (std::size_t k = states.size() - 1; k-- > 0;) {
        Key(form, 'z', kit::Modifiers{false, true, false});
        ASSERT_EQ(level::LevelSetHash(doc.Set()), states[k]) << "undone back to state " << k;
        if (k == 125) test_play_keeps_everything("while undoing");
    }
    EXPECT_FALSE(doc.Undo());
    for (std::size_t k = 1; k < states.size(); ++k) {
        Key(form, 'y', kit::Modifiers{false, true, false});
        ASSERT_EQ(level::LevelSetHash(doc.Set()), states[k]) << "redone to state " << k;
        if (k == 375) test_play_keeps_everything("while redoing");
    }
    EXPECT_FALSE(doc.Redo());
    EXPECT_GE(played, 4) << "the levels the edits made could hardly be played";
}

// A level won as soon as it starts: the player stands below the exit and no infotron is needed.
const std::vector<std::string> kWonAtOnce{"..X..", "..@..", "....."};

struct Won {
    FormFixture f;
    Won() {
        TMainForm& form = *f.form;
        // Ada, who may play levels 1 and 2, has chosen level 1.
        form.Roster.PlayerCount = 1;
        form.Roster.PlayerName[1] = "Ada";
        form.Roster.PlayerLevel[1] = 2;
        form.Roster.CurrentPlayer = 1;
        form.Roster.CurrentLevel = 1;
        form.OpenEditor(f.data.Path("Brambulon.lev"), app::scrPlayerSelect);
        form.Editor.Doc.GoTo(2);
        form.Editor.Doc.PasteLevelText(
            level::FormatLevelSource(level_testing::LevelFromRows(kWonAtOnce, "computer.dxg")));
        f.Frame(20);
    }
    // F9 (or Shift+F9 from the cell below the start, and a step up) and the win: the editor is back.
    void Play(bool from_cursor = false, char typed = 0) {
        TMainForm& form = *f.form;
        form.Editor.CursorRow = from_cursor ? 3 : 0;
        form.Editor.CursorCol = from_cursor ? 3 : 0;
        Key(form, kit::keys::kF9, kit::Modifiers{false, false, from_cursor});
        ASSERT_TRUE(FramesUntil(f, app::scrGame, 3));
        if (typed) {
            kit::WindowEvent e;
            e.type = Type::kTextChar;
            e.character = static_cast<std::uint8_t>(typed);
            form.HandleEvent(e);
        }
        if (from_cursor) {
            kit::WindowEvent up;
            up.type = Type::kKeyDown;
            up.key = kit::keys::kUp;
            form.HandleEvent(up);
            f.Frame(1000);
            up.type = Type::kKeyUp;
            form.HandleEvent(up);
        }
        ASSERT_TRUE(FramesUntil(f, app::scrLevelEnd, 200));
        EXPECT_EQ(form.Play.LevelResult, 1);
        ASSERT_TRUE(FramesUntil(f, app::scrEditor, 200));
    }
    // K: whether the level now has a solution, and the notice it gave.
    bool Keep() {
        Key(*f.form, 'k');
        return f.form->Editor.Doc.Solution() != nullptr;
    }
};

TEST(EditorTestPlay, AWonRunCountsForNothing) {
    Won w;
    TMainForm& form = *w.f.form;
    const std::vector<std::uint8_t> players = state::FormatPlayers(form.Roster, form.Settings.Speed);
    // K in a game skips a level; in a test-play it skips nothing.
    w.Play(false, 'k');
    EXPECT_EQ(form.Roster.CurrentLevel, 1);
    EXPECT_EQ(form.Roster.PlayerLevel[1], 2);
    EXPECT_EQ(state::FormatPlayers(form.Roster, form.Settings.Speed), players);
    EXPECT_TRUE(form.Records.Entries.empty());
    EXPECT_TRUE(form.PendingReplays.empty());
    EXPECT_EQ(form.Editor.Notice.substr(0, 7), "Won in ");
}

TEST(EditorTestPlay, ALevelTheGameCannotStartLeavesTheEditorWithANotice) {
    Won w;
    TMainForm& form = *w.f.form;
    form.Editor.Doc.SetTileSet("nowhere.dxg");
    const EditorState before = StateOf(form);
    Key(form, kit::keys::kF9);
    w.f.Frame(20);
    w.f.Frame(20);
    EXPECT_EQ(form.CurrentScreen, app::scrEditor);
    EXPECT_FALSE(app::TestPlaying(form));
    EXPECT_EQ(StateOf(form), before);
    EXPECT_EQ(form.Roster.CurrentLevel, 1);
    EXPECT_EQ(form.Editor.Notice.substr(0, 17), "Cannot be played:") << form.Editor.Notice;
    EXPECT_NE(form.Editor.Notice.find("nowhere.dxg"), std::string::npos) << form.Editor.Notice;
}

TEST(EditorTestPlay, KKeepsOnlyARunThatSolvesTheLevelAsItStands) {
    struct Case {
        const char* what;
        bool cheat, from_cursor, edit_after;
        bool kept;
    };
    const Case cases[] = {
        {"a run from the start", false, false, false, true},
        {"a run from the cursor", false, true, false, false},
        {"a run with cheats on", true, false, false, false},
        {"a run of the level before an edit", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Won w;
        TMainForm& form = *w.f.form;
        form.Input.CheatMode = c.cheat;
        w.Play(c.from_cursor);
        if (c.edit_after) form.Editor.Doc.SetName("Changed");
        const bool unsaved = form.Editor.Doc.Unsaved();
        EXPECT_EQ(w.Keep(), c.kept) << form.Editor.Notice;
        EXPECT_EQ(form.Editor.Doc.Unsaved(), unsaved || c.kept);
        if (c.kept) {
            EXPECT_EQ(form.Editor.Doc.Solution()->LevelHash, form.Editor.Doc.Hash());
        }
    }
}

TEST(EditorTestPlay, ASolutionKeepsTheLinesThatReplayTheRunAndChecksItsEnd) {
    const std::string run =
        "# A level run kept by brambulon; play it with brambulon --replay FILE (or from the records page).\n"
        "seed 981\nlevel 4\nplayer 2\nlevel-hash 0123456789abcdef\ndata Brambulon.cfg QUJD\ndata playersnames.grf\n"
        "hold Right\nheld Space\nframe 20\nup Right\nframes 3 17\n";
    EXPECT_EQ(app::SolutionLines(run, 350),
              "seed 981\nlevel-hash 0123456789abcdef\nhold Right\nheld Space\nexpect Speed 350\nframe 20\nup Right\n"
              "frames 3 17\n# The player stands below the exit and the level ends as made it.\n"
              "expect CurrentScreen 10\nexpect LevelResult 1\n");
}

}  // namespace
