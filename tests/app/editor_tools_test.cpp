// The editor's tools as the buttons and keys use them on a small level: what each lays, when, and in how many
// undo steps; the selection with its clipboard and turns; Space and Delete as the buttons at the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor_screen.h"
#include "app/editor_tools.h"
#include "app/editor_view.h"
#include "editor/editor_fixtures.h"
#include "editor_screen_fixtures.h"
#include "level/tile_code.h"

namespace {

using app::EditorScreen;
using app::EditorTool;
using editor_testing::Mouse;
using editor_testing::Rows;
using kit::MouseButton;
using Type = kit::WindowEvent::Type;
using Map = std::vector<std::string>;

constexpr kit::Modifiers kCtrl{false, true, false};
constexpr kit::Modifiers kShift{false, false, true};

EditorScreen OpenOn(const Map& rows) {
    EditorScreen e = editor_testing::OpenOn(rows);
    e.LeftTile = level::Boulder;
    e.RightTile = level::Infotron;
    return e;
}

void Key(EditorScreen& e, kit::Key key, kit::Modifiers mods = {}) {
    EditorKeyDown(e, key, mods);
    EditorKeyUp(e, key, mods);
}

TEST(EditorTools, EachToolLaysWhatItsButtonChoosesWhenItsDragEnds) {
    // A boulder rolling at the bottom right: a tile that only arises in play, never picked.
    const Map base{"......", ".,,,..", ".,,...", ".....9"};
    struct Case {
        const char* what;
        EditorTool tool;
        MouseButton button;
        int from_row, from_col, to_row, to_col;
        bool shift;
        Map after;
        std::size_t steps;
        std::int32_t left = level::Boulder, right = level::Infotron;
    };
    const Case cases[] = {
        {"a line", EditorTool::kLine, MouseButton::kLeft, 1, 1, 4, 4, false,
         {"O.....", ".O,,..", ".,O...", "...O.9"}, 1},
        // Dragged past the level's edge, the line ends at the edge.
        {"a line to beyond the edge", EditorTool::kLine, MouseButton::kRight, 4, 1, 4, 9, false,
         {"......", ".,,,..", ".,,...", "******"}, 1},
        {"a rectangle from its bottom right", EditorTool::kRectangle, MouseButton::kLeft, 3, 5, 1, 2, false,
         {".OOOO.", ".O,,O.", ".OOOO.", ".....9"}, 1},
        {"a filled rectangle", EditorTool::kRectangle, MouseButton::kLeft, 3, 5, 1, 2, true,
         {".OOOO.", ".OOOO.", ".OOOO.", ".....9"}, 1},
        {"a fill", EditorTool::kFill, MouseButton::kLeft, 2, 3, 2, 3, false,
         {"......", ".OOO..", ".OO...", ".....9"}, 1},
        {"a fill with the right tile", EditorTool::kFill, MouseButton::kRight, 1, 1, 1, 1, false,
         {"******", "*,,,**", "*,,***", "*****9"}, 1},
        {"a pick", EditorTool::kPick, MouseButton::kLeft, 2, 2, 2, 2, false, base, 0, level::SoftGround},
        {"a pick with the right button", EditorTool::kPick, MouseButton::kRight, 2, 2, 2, 2, false, base, 0,
         level::Boulder, level::SoftGround},
        {"a pick of a tile only play makes", EditorTool::kPick, MouseButton::kLeft, 4, 6, 4, 6, false, base, 0},
        {"the middle button", EditorTool::kBrush, MouseButton::kMiddle, 2, 2, 2, 5, false, base, 0,
         level::SoftGround},
        {"select with the right button", EditorTool::kSelect, MouseButton::kRight, 1, 1, 2, 2, false, base, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorScreen e = OpenOn(base);
        const std::size_t depth = e.Doc.UndoDepth();
        e.Tool = c.tool;
        if (c.shift) EditorKeyDown(e, kit::keys::kLShift, kShift);
        EditorMouse(e, Mouse(Type::kMouseDown, c.from_row, c.from_col, c.button));
        EditorMouse(e, Mouse(Type::kMouseMove, c.to_row, c.to_col, c.button));
        // Nothing is laid before the button is let go of.
        if (c.tool == EditorTool::kLine || c.tool == EditorTool::kRectangle) {
            EXPECT_EQ(Rows(e.Doc), base);
        }
        EditorMouse(e, Mouse(Type::kMouseUp, c.to_row, c.to_col, c.button));
        EXPECT_EQ(Rows(e.Doc), c.after);
        EXPECT_EQ(e.Doc.UndoDepth(), depth + c.steps);
        EXPECT_EQ(e.LeftTile, c.left);
        EXPECT_EQ(e.RightTile, c.right);
        editor::CellRect none;
        EXPECT_FALSE(app::SelectionOf(e, none));
        EXPECT_FALSE(e.Dragging);
    }
}

TEST(EditorTools, EscapeDropsALineInProgressThenTheSelection) {
    EditorScreen e = OpenOn({"....", "...."});
    e.Tool = EditorTool::kLine;
    EditorMouse(e, Mouse(Type::kMouseDown, 1, 1));
    EditorMouse(e, Mouse(Type::kMouseMove, 2, 4));
    EXPECT_TRUE(app::EditorToolDrop(e));
    EditorMouse(e, Mouse(Type::kMouseUp, 2, 4));
    EXPECT_EQ(Rows(e.Doc), (Map{"....", "...."}));
    // A selection: dropped by the next Escape, and the one after that is the screen's.
    e.Tool = EditorTool::kSelect;
    EditorMouse(e, Mouse(Type::kMouseDown, 1, 2));
    EditorMouse(e, Mouse(Type::kMouseMove, 1, 3));
    EditorMouse(e, Mouse(Type::kMouseUp, 1, 3));
    editor::CellRect block;
    ASSERT_TRUE(app::SelectionOf(e, block));
    EXPECT_EQ(block, (editor::CellRect{1, 2, 1, 2}));
    EXPECT_TRUE(app::EditorToolDrop(e));
    EXPECT_FALSE(app::SelectionOf(e, block));
    EXPECT_FALSE(app::EditorToolDrop(e));
    // A brush stroke is no drag to drop: Escape leaves over it.
    e.Tool = EditorTool::kBrush;
    EditorMouse(e, Mouse(Type::kMouseDown, 1, 1));
    EXPECT_FALSE(app::EditorToolDrop(e));
}

// A block marked on a level stays with that level: moved to another place of the set, it is not found marked on
// the level that took the number.
TEST(EditorTools, TheSelectionIsNotCarriedToAnotherLevel) {
    namespace k = kit::keys;
    EditorScreen e = OpenOn({"O...", "...."});
    Key(e, k::kInsert);
    ASSERT_EQ(e.Doc.Current(), 2);
    e.Tool = EditorTool::kSelect;
    EditorMouse(e, Mouse(Type::kMouseDown, 1, 1));
    EditorMouse(e, Mouse(Type::kMouseMove, 1, 2));
    EditorMouse(e, Mouse(Type::kMouseUp, 1, 2));
    ASSERT_EQ(app::SelectionText(e), "1-1,1-2");
    Key(e, k::kPageUp, kit::Modifiers{true, false, false});
    ASSERT_EQ(e.Doc.Current(), 1);
    Key(e, k::kPageDown, kCtrl);
    EXPECT_EQ(app::SelectionText(e), "none");
    Key(e, 'h');
    EXPECT_EQ(Rows(e.Doc), (Map{"...O", "...."})) << "the mirror takes the whole level, the block being gone";
}

// A block selected, copied, pasted at the cursor, turned both ways, mirrored (the port turning with it), cut;
// then with nothing selected a mirror turns the whole level, and a paste at the edge lays what fits.
TEST(EditorTools, TheSelectionIsCopiedPastedTurnedAndCutAndWithoutOneTheLevelTurns) {
    EditorScreen e = OpenOn({">*....", "O,....", "......"});
    const std::size_t depth = e.Doc.UndoDepth();
    Key(e, 's');
    EXPECT_EQ(e.Tool, EditorTool::kSelect);
    EditorMouse(e, Mouse(Type::kMouseDown, 1, 1));
    EditorMouse(e, Mouse(Type::kMouseMove, 2, 2));
    EditorMouse(e, Mouse(Type::kMouseUp, 2, 2));
    Key(e, 'c', kCtrl);
    EditorMouse(e, Mouse(Type::kMouseMove, 2, 4));
    Key(e, 'v', kCtrl);
    EXPECT_EQ(Rows(e.Doc), (Map{">*....", "O,.>*.", "...O,."}));
    editor::CellRect block;
    ASSERT_TRUE(app::SelectionOf(e, block));
    EXPECT_EQ(block, (editor::CellRect{2, 4, 2, 2})) << "what was pasted is selected";
    Key(e, 't');
    EXPECT_EQ(Rows(e.Doc), (Map{">*....", "O,.OV.", "...,*."}));
    Key(e, 't', kShift);
    EXPECT_EQ(Rows(e.Doc), (Map{">*....", "O,.>*.", "...O,."}));
    Key(e, 'h');
    EXPECT_EQ(Rows(e.Doc), (Map{">*....", "O,.*<.", "...,O."}));
    Key(e, 'x', kCtrl);
    EXPECT_EQ(Rows(e.Doc), (Map{">*....", "O,....", "......"}));
    EXPECT_EQ(e.Doc.UndoDepth(), depth + 5);
    ASSERT_TRUE(app::EditorToolDrop(e));
    Key(e, 'v');
    EXPECT_EQ(Rows(e.Doc), (Map{"......", "O,....", ">*...."}));
    EditorMouse(e, Mouse(Type::kMouseMove, 3, 6));
    Key(e, 'v', kCtrl);
    EXPECT_EQ(Rows(e.Doc), (Map{"......", "O,....", ">*...*"}));
    ASSERT_TRUE(app::SelectionOf(e, block));
    EXPECT_EQ(block, (editor::CellRect{3, 6, 1, 1}));
    EXPECT_EQ(e.Doc.UndoDepth(), depth + 7);
    for (int k = 0; k < 7; ++k) e.Doc.Undo();
    EXPECT_EQ(Rows(e.Doc), (Map{">*....", "O,....", "......"}));
}

// A quarter turn stands a wide level on its side: the cursor and the map's scroll, far right before, stay on it.
TEST(EditorTools, AQuarterTurnOfTheLevelKeepsTheCursorAndTheMapOnIt) {
    EditorScreen e = OpenOn({"..........>.", "............", "............"});
    EditorMouse(e, Mouse(Type::kMouseMove, 1, 11));
    ASSERT_EQ(e.CursorCol, 11);
    Key(e, 't');
    EXPECT_EQ(e.Doc.Level().Width, 3);
    EXPECT_EQ(e.Doc.Level().Height, 12);
    EXPECT_EQ(e.CursorRow, 1);
    EXPECT_EQ(e.CursorCol, 3);
    EXPECT_LE(e.ScrollCol, 3);
    EXPECT_EQ(e.Doc.Pick(11, 3), level::PortDown) << "the port turned with its cell";
}

// Space is the left button at the keyboard cursor and Delete the right one: down presses, the cursor moving
// drags, up lets go. The system's repeats of a held key press nothing more, and the mouse waits for the key.
TEST(EditorTools, SpaceAndDeleteAreTheButtonsAtTheKeyboardCursor) {
    namespace k = kit::keys;
    EditorScreen e = OpenOn({"......", "......", "......", "......"});
    const std::size_t depth = e.Doc.UndoDepth();
    EditorMouse(e, Mouse(Type::kMouseMove, 1, 1));
    EditorKeyDown(e, k::kSpace, {});
    // The arrows move the cursor; the drag follows wherever it goes.
    e.CursorCol = 2;
    app::EditorToolFollowCursor(e);
    EditorKeyDown(e, k::kSpace, {});
    EditorMouse(e, Mouse(Type::kMouseMove, 2, 3));
    EditorMouse(e, Mouse(Type::kMouseDown, 4, 6));
    EditorMouse(e, Mouse(Type::kMouseUp, 4, 6));
    EditorKeyUp(e, k::kSpace, {});
    EXPECT_EQ(Rows(e.Doc), (Map{"OO....", "..O...", "......", "......"}));
    EXPECT_EQ(e.Doc.UndoDepth(), depth + 1);
    // A rectangle by Delete, Shift held as the key goes up: filled with the right tile.
    Key(e, 'r');
    EditorMouse(e, Mouse(Type::kMouseMove, 3, 5));
    EditorKeyDown(e, k::kDelete, {});
    e.CursorRow = 4;
    e.CursorCol = 6;
    app::EditorToolFollowCursor(e);
    EditorKeyDown(e, k::kLShift, kShift);
    EXPECT_EQ(Rows(e.Doc), (Map{"OO....", "..O...", "......", "......"}));
    EditorKeyUp(e, k::kDelete, kShift);
    EXPECT_EQ(Rows(e.Doc), (Map{"OO....", "..O...", "....**", "....**"}));
    EXPECT_EQ(e.Doc.UndoDepth(), depth + 2);
    // Pick at the cursor: the key takes its tile at once.
    EditorMouse(e, Mouse(Type::kMouseMove, 3, 6));
    Key(e, 'i');
    EXPECT_EQ(e.Tool, EditorTool::kPick);
    EXPECT_EQ(e.LeftTile, level::Infotron);
}

}  // namespace
