// The editor screen's mouse and keys on a small level: what a drag paints and how it counts in the history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/editor_screen.h"
#include "editor/editor_fixtures.h"
#include "editor_screen_fixtures.h"
#include "level/tile_code.h"

namespace {

using app::EditorScreen;
using editor_testing::Mouse;
using editor_testing::OpenOn;
using editor_testing::Rows;
using Type = kit::WindowEvent::Type;

const std::vector<std::string> kBlank{"......", "......", "......", "......"};

TEST(EditorScreen, ADragPaintsEveryCellItCrossesAsOneStep) {
    EditorScreen e = OpenOn(kBlank);
    const std::size_t depth = e.Doc.UndoDepth();
    e.LeftTile = level::Boulder;
    EditorMouse(e, Mouse(Type::kMouseDown, 1, 1));
    // A fast pointer: one event three cells on, then one off the level (on the map), then back in two rows down:
    // the line from there crosses row 2 off the level too.
    EditorMouse(e, Mouse(Type::kMouseMove, 1, 4));
    EditorMouse(e, Mouse(Type::kMouseMove, 1, 9));
    EditorMouse(e, Mouse(Type::kMouseMove, 3, 6));
    // Undo waits for the drag to end; the other button's release does not end it.
    EditorKeyDown(e, 'z', kit::Modifiers{false, true, false});
    EditorMouse(e, Mouse(Type::kMouseUp, 3, 6, kit::MouseButton::kRight));
    EXPECT_TRUE(e.Doc.StrokeOpen());
    EditorMouse(e, Mouse(Type::kMouseUp, 3, 6));
    EXPECT_FALSE(e.Doc.StrokeOpen());
    EXPECT_EQ(Rows(e.Doc), (std::vector<std::string>{"OOOOOO", "......", ".....O", "......"}));
    EXPECT_EQ(e.Doc.UndoDepth(), depth + 1);
    EXPECT_EQ(e.CursorRow, 3);
    EXPECT_EQ(e.CursorCol, 6);
    EditorKeyDown(e, 'z', kit::Modifiers{false, true, false});
    EXPECT_EQ(Rows(e.Doc), kBlank);
    EditorKeyDown(e, 'y', kit::Modifiers{false, true, false});
    EXPECT_EQ(e.Doc.UndoDepth(), depth + 1);
}

TEST(EditorScreen, TheRightButtonEmptiesAndTheNumberKeysChooseTheTile) {
    EditorScreen e = OpenOn({"OO", "OO"});
    EditorMouse(e, Mouse(Type::kMouseDown, 2, 1, kit::MouseButton::kRight));
    EditorMouse(e, Mouse(Type::kMouseMove, 2, 2, kit::MouseButton::kRight));
    EditorMouse(e, Mouse(Type::kMouseUp, 2, 2, kit::MouseButton::kRight));
    EXPECT_EQ(Rows(e.Doc), (std::vector<std::string>{"OO", ".."}));
    EditorKeyDown(e, '2', {});
    EXPECT_EQ(e.LeftTile, level::Infotron);
    EditorKeyDown(e, '0', {});
    EXPECT_EQ(e.LeftTile, level::Empty);
    // Page Down and Page Up step through the codes a level may hold, round the end and back.
    e.LeftTile = level::Empty;
    EditorKeyDown(e, kit::keys::kPageDown, {});
    EXPECT_EQ(e.LeftTile, level::CircuitA);
    EditorKeyDown(e, kit::keys::kPageUp, {});
    EXPECT_EQ(e.LeftTile, level::Empty);
    e.LeftTile = level::AnimatedDecor + 1;
    EditorKeyDown(e, kit::keys::kPageDown, {});
    EXPECT_EQ(e.LeftTile, level::Backdrop);
    // With Shift they step the right button's tile, and the left one stays.
    e.RightTile = level::Empty;
    EditorKeyDown(e, kit::keys::kPageDown, kit::Modifiers{false, false, true});
    EXPECT_EQ(e.RightTile, level::CircuitA);
    EXPECT_EQ(e.LeftTile, level::Backdrop);
}

}  // namespace
