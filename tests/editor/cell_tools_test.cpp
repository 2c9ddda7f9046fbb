// The editor's cell tools on small levels drawn as text: what each paints, one step each, and turns that bring
// the tiles that point a way round with them.
#include <gtest/gtest.h>

#include <functional>

#include "editor/level_document.h"
#include "editor/turns.h"
#include "editor_fixtures.h"
#include "level/tile_code.h"
#include "support/allocation_counter.h"

namespace {

using editor::CellRect;
using editor::LevelDocument;
using editor::Turn;
using editor_testing::DocumentWith;
using editor_testing::Rows;

// The start is at the top left, unmarked.
const std::vector<std::string> kBlank{"......", "......", "......", "......"};

TEST(CellTools, PaintWhatEachToolCoversAsOneStep) {
    struct Case {
        const char* what;
        std::vector<std::string> start;
        std::function<bool(LevelDocument&)> edit;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {"a drag of the brush, over a cell twice and off the level",
         kBlank,
         [](LevelDocument& d) {
             d.BeginStroke(level::Boulder);
             for (auto [r, c] : {std::pair{2, 2}, {2, 3}, {3, 3}, {2, 3}, {0, 3}, {3, 9}}) d.PaintCell(r, c);
             d.EndStroke();
             return true;
         },
         {"......", ".OO...", "..O...", "......"}},
        {"a line steeper than wide", kBlank, [](LevelDocument& d) { return d.Line(1, 1, 4, 3, level::Infotron); },
         {"*.....", ".*....", ".*....", "..*..."}},
        {"a line running off the level", kBlank, [](LevelDocument& d) { return d.Line(4, 5, 4, 12, 40); },
         {"......", "......", "......", "....##"}},
        {"a rectangle's outline", kBlank,
         [](LevelDocument& d) { return d.Rectangle(CellRect{1, 2, 4, 4}, level::CircuitA, false); },
         {".====.", ".=..=.", ".=..=.", ".====."}},
        {"a filled rectangle partly outside", kBlank,
         [](LevelDocument& d) { return d.Rectangle(CellRect{3, 5, 5, 5}, level::SoftGround, true); },
         {"......", "......", "....,,", "....,,"}},
        {"a fill stops at other codes and does not leak through corners",
         {"..#...", "###...", "#..#..", "#..#.."},
         [](LevelDocument& d) { return d.FloodFill(3, 2, level::Infotron); },
         {"..#...", "###...", "#**#..", "#**#.."}},
        {"a fill of the open ground around walls",
         {"..#...", "###...", "#..#..", "#..#.."},
         [](LevelDocument& d) { return d.FloodFill(1, 6, level::SoftGround); },
         {"..#,,,", "###,,,", "#..#,,", "#..#,,"}},
        {"cut then paste elsewhere, clipped at the edge",
         {"*O....", "R>....", "......", "......"},
         [](LevelDocument& d) { return d.Cut(CellRect{1, 1, 2, 2}) && d.Paste(3, 5); },
         {"......", "......", "....*O", "....R>"}},
        {"a square selection turned clockwise, its ports and repellers with it",
         {"R>....", "*U....", "......", "......"},
         [](LevelDocument& d) {
             CellRect sel{1, 1, 2, 2};
             return d.TurnSelection(sel, Turn::RotateClockwise) && sel == CellRect{1, 1, 2, 2};
         },
         {"*D....", "RV....", "......", "......"}},
        {"a 1 x 3 block turned lies down its column and empties the cells it left",
         {"<>{...", "......", "......", "......"},
         [](LevelDocument& d) {
             CellRect sel{1, 1, 1, 3};
             return d.TurnSelection(sel, Turn::RotateClockwise) && sel == CellRect{1, 1, 3, 1};
         },
         {"^.....", "V.....", "{.....", "......"}},
        {"mirrored left to right, fans swap", {"{<R...", "......", "......", "......"},
         [](LevelDocument& d) {
             CellRect sel{1, 1, 1, 3};
             return d.TurnSelection(sel, Turn::FlipHorizontal);
         },
         {"L>}...", "......", "......", "......"}},
    };
    for (const Case& c : cases) {
        LevelDocument doc = DocumentWith(c.start);
        const std::size_t depth = doc.UndoDepth();
        EXPECT_TRUE(c.edit(doc)) << c.what;
        EXPECT_EQ(Rows(doc), c.after) << c.what;
        // However many calls it took, the edit is one step.
        std::size_t steps = doc.UndoDepth() - depth;
        if (std::string(c.what).starts_with("cut")) EXPECT_EQ(steps, 2u) << c.what;
        else EXPECT_EQ(steps, 1u) << c.what;
        while (steps-- > 0) doc.Undo();
        EXPECT_EQ(Rows(doc), c.start) << c.what;
    }
}

TEST(CellTools, PickAndEditsThatChangeNothingLeaveNoStep) {
    LevelDocument doc = DocumentWith({"@*#", "..."});
    EXPECT_EQ(doc.Pick(1, 2), level::Infotron);
    EXPECT_EQ(doc.Pick(1, 4), -1);
    EXPECT_EQ(doc.Pick(0, 1), -1);
    const std::size_t depth = doc.UndoDepth();
    EXPECT_FALSE(doc.FloodFill(1, 2, level::Infotron));
    EXPECT_FALSE(doc.Line(1, 3, 1, 3, 40));
    doc.BeginStroke(level::Infotron);
    doc.PaintCell(1, 2);
    doc.EndStroke();
    EXPECT_FALSE(doc.Paste(1, 1)) << "an empty clipboard";
    CellRect outside{5, 5, 2, 2};
    EXPECT_FALSE(doc.TurnSelection(outside, Turn::RotateClockwise));
    EXPECT_EQ(doc.UndoDepth(), depth);
}

// A level turned four times, or mirrored twice, is the level it was: start (off its cell's centre), ports,
// repellers and fans included; one quarter turn puts each where it belongs.
TEST(CellTools, FourQuarterTurnsAndTwoMirrorsGiveTheLevelBack) {
    LevelDocument doc = DocumentWith({"R>{...O", "U^}..*.", "DVL<.X.", "@....#."});
    doc.SetStart(4, 2);
    level::LevelRecord original = doc.Level();
    original.Cell(2, 6).Layer = 101;
    original.StartX += 7;  // off the centre of its cell
    doc.PasteLevelText(level::FormatLevelSource(original));
    ASSERT_EQ(doc.Level(), original);
    for (Turn turn : {Turn::RotateClockwise, Turn::RotateAnticlockwise}) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(doc.TurnWholeLevel(turn));
            EXPECT_EQ(doc.Level().Width, k % 2 == 0 ? 4 : 7);
        }
        EXPECT_EQ(doc.Level(), original);
    }
    for (Turn turn : {Turn::FlipHorizontal, Turn::FlipVertical}) {
        doc.TurnWholeLevel(turn);
        doc.TurnWholeLevel(turn);
        EXPECT_EQ(doc.Level(), original);
    }
    CellRect square{1, 1, 3, 3};
    for (int k = 0; k < 4; ++k) doc.TurnSelection(square, Turn::RotateAnticlockwise);
    EXPECT_EQ(doc.Level(), original);

    doc.TurnWholeLevel(Turn::RotateClockwise);
    // Column 1 read upwards is now row 1: the down repeller points left, the up one right, the right one down;
    // fans keep blowing as they did.
    EXPECT_EQ(Rows(doc), (std::vector<std::string>{".LRD", ".<>V", ".U}{", ".^..", "....", "#X*.", "...O"}));
    // The start was in row 4, column 2 (7 pixels right of its centre): now row 2, column 1, as far right.
    EXPECT_EQ(doc.Level().StartX, 40 * 1 + 27);
    EXPECT_EQ(doc.Level().StartY, 40 * 2 + 20);
    doc.Undo();
    EXPECT_EQ(doc.Level(), original) << "undone";
}

// Painting keeps its changes in room made once: a long drag allocates nothing.
TEST(CellTools, ADragAllocatesNothingPerCell) {
    LevelDocument doc;
    doc.Resize(99, 99);
    ASSERT_TRUE(doc.BeginStroke(level::CircuitA));
    testing_support::AllocationCounter counter;
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 1; r <= 99; ++r)
            for (int c = 1; c <= 99; ++c) doc.PaintCell(r, c);
    EXPECT_EQ(counter.Count(), 0u);
    doc.EndStroke();
    EXPECT_EQ(doc.Pick(99, 99), level::CircuitA);
}

}  // namespace
