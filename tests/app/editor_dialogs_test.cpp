// The level editor in a whole window: what closing the window, a save that cannot be written and the clipboard's
// text do to the set and its file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor_level_set.h"
#include "app/screen_codes.h"
#include "editor/editor_fixtures.h"
#include "form_fixture.h"

namespace {

using app::EditorDialog;
using testing_support::FormFixture;
namespace k = kit::keys;

// Opens the editor on the fixture's level set as if coming from the player screen, and keeps the
// file's bytes so each test can tell whether a save reached disk.
struct EditorInWindow : FormFixture {
    app::EditorScreen& e = form->Editor;
    std::string set_path = data.Path("Brambulon.lev");
    std::string bytes_before;

    EditorInWindow() {
        bytes_before = data.Read("Brambulon.lev");
        form->OpenEditor(set_path, app::scrPlayerSelect);
        Frame(20);
    }

    // Each key is sent as a down event followed by its matching up, so no key is left held into
    // later frames.
    void Key(kit::Key key, kit::Modifiers mods = {}) {
        kit::WindowEvent down;
        down.type = kit::WindowEvent::Type::kKeyDown;
        down.key = key;
        down.mods = mods;
        form->HandleEvent(down);
        kit::WindowEvent up = down;
        up.type = kit::WindowEvent::Type::kKeyUp;
        form->HandleEvent(up);
    }
    void Close() {
        kit::WindowEvent close;
        close.type = kit::WindowEvent::Type::kClose;
        form->HandleEvent(close);
    }
    // Changes the document and tells the editor it was edited, so the set counts as unsaved.
    void Rename(const std::string& name) {
        ASSERT_TRUE(e.Doc.SetName(name));
        app::EditorEdited(e);
    }
};

TEST(EditorDialogs, ClosingTheWindowOverUnsavedChangesAsksFirstAndEachAnswerKeepsItsWord) {
    struct Case {
        const char* answer;
        kit::Key key;
        bool closed;
        bool written;
    };
    // One case per answer to the leave question: s saves and closes, l closes with the file
    // untouched, and Escape keeps both the window and the changes.
    const Case cases[] = {
        {"save", 's', true, true},
        {"leave without saving", 'l', true, false},
        {"stay", k::kEscape, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EditorInWindow w;
        w.Rename("Changed");
        w.Close();
        EXPECT_FALSE(w.form->Closed());
        EXPECT_EQ(w.e.Dialogs.Shown, EditorDialog::kLeave);
        w.Key(c.key);
        w.Frame(20);
        EXPECT_EQ(w.form->Closed(), c.closed);
        // Any difference in the file's bytes is taken as a write.
        EXPECT_EQ(w.data.Read("Brambulon.lev") != w.bytes_before, c.written);
        if (!c.closed) {
            EXPECT_EQ(w.e.Dialogs.Shown, EditorDialog::kNone);
            EXPECT_TRUE(w.e.Doc.Unsaved());
            EXPECT_EQ(w.form->CurrentScreen, app::scrEditor);
        }
    }
    // With nothing unsaved the window closes at once.
    EditorInWindow w;
    w.Close();
    EXPECT_TRUE(w.form->Closed());
}

TEST(EditorDialogs, ClosingTheWindowDuringATestRunOverUnsavedChangesAsksInTheEditor) {
    EditorInWindow w;
    w.Rename("Changed");
    w.Key(k::kF9);
    // Waits up to 20 frames for the test run to reach the game screen.
    for (int k = 0; k < 20 && w.form->CurrentScreen != app::scrGame; ++k) w.Frame(20);
    ASSERT_TRUE(w.e.TestPlay.Active);
    w.Close();
    EXPECT_FALSE(w.form->Closed());
    EXPECT_FALSE(w.e.TestPlay.Active);
    EXPECT_EQ(w.form->CurrentScreen, app::scrEditor);
    EXPECT_EQ(w.e.Dialogs.Shown, EditorDialog::kLeave);
    EXPECT_TRUE(w.e.Doc.Unsaved());
}

TEST(EditorDialogs, ASaveThatCannotWriteTheSourcesIsANoticeAndTheEditorStaysOpenUnsaved) {
    EditorInWindow w;
    // A file where the sources' folder would go.
    w.data.Write("Brambulon-levels", "in the way");
    w.Rename("Changed");
    w.Key(k::kEscape);
    w.Frame(20);
    ASSERT_EQ(w.e.Dialogs.Shown, EditorDialog::kLeave);
    w.Key(k::kReturn);  // Save, the first answer
    w.Frame(20);
    EXPECT_EQ(w.form->CurrentScreen, app::scrEditor);
    EXPECT_TRUE(w.e.Doc.Unsaved());
    EXPECT_EQ(w.e.Notice.rfind("Not saved: ", 0), 0u) << w.e.Notice;
    // The blocking file is left exactly as it was.
    EXPECT_EQ(w.data.Read("Brambulon-levels"), "in the way");
    // Leaving is asked again, not taken for a close of the window.
    w.Key(k::kEscape);
    w.Frame(20);
    EXPECT_EQ(w.e.Dialogs.Shown, EditorDialog::kLeave);
    // The question came from Escape, not from closing the window, so CloseWindowAfter stays false.
    EXPECT_FALSE(w.e.Dialogs.CloseWindowAfter);
}

TEST(EditorDialogs, TheClipboardCarriesTheLevelAsTextAndTextThatIsNoLevelChangesNothing) {
    const kit::Modifiers ctrl_shift{false, true, true};
    EditorInWindow w;
    w.Key('c', ctrl_shift);
    EXPECT_EQ(w.display.ClipboardText(), w.e.Doc.LevelText());
    const std::uint64_t hash = w.e.Doc.Hash();
    for (const std::string& text :
         std::vector<std::string>{"not a level", "name: \"x\"\nsize: 100 2\n", std::string("\xff\x00map:", 7)}) {
        SCOPED_TRACE(text);
        w.display.SetClipboardText(text);
        w.Key('v', ctrl_shift);
        // An unchanged hash and an undo depth of 0 show the paste left the document untouched.
        EXPECT_EQ(w.e.Doc.Hash(), hash);
        EXPECT_EQ(w.e.Doc.UndoDepth(), 0u);
        EXPECT_EQ(w.e.Notice.rfind("Not a level: ", 0), 0u) << w.e.Notice;
    }
}

// A press starts a stroke, then the question opens mid-drag. The move to x 100 paints nothing, yet
// the release still closes the stroke, leaving only the pressed cell painted and the question
// still shown.
TEST(EditorDialogs, AQuestionOverADragTakesEveryButtonButTheDragsRelease) {
    app::EditorScreen e;
    e.Doc = editor_testing::DocumentWith({"....", "...."});
    e.Open = true;
    kit::WindowEvent press;
    press.type = kit::WindowEvent::Type::kMouseDown;
    press.x = press.y = 60;
    app::EditorMouse(e, press);
    ASSERT_TRUE(e.Doc.StrokeOpen());
    app::AskBeforeLeaving(e, false);
    kit::WindowEvent move = press;
    move.type = kit::WindowEvent::Type::kMouseMove;
    move.x = 100;
    app::EditorMouse(e, move);
    kit::WindowEvent release = move;
    release.type = kit::WindowEvent::Type::kMouseUp;
    app::EditorMouse(e, release);
    EXPECT_FALSE(e.Doc.StrokeOpen());
    EXPECT_EQ(editor_testing::Rows(e.Doc), (std::vector<std::string>{"O...", "...."}));
    EXPECT_EQ(e.Dialogs.Shown, EditorDialog::kLeave);
}

TEST(EditorDialogs, TheTileSetsToChooseAreThePictureArchivesButTheGamesAndTheMenus) {
    FormFixture f;
    // Only these two archives are offered, in this order.
    EXPECT_EQ(app::TileSetsIn(f.data.Folder()), (std::vector<std::string>{"computer.dxg", "reactor.dxg"}));
}

}  // namespace
