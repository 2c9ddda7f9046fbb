// Undo and redo: 500 seeded random edits of every kind, undone to the first state and redone to the last, the
// set's hash matching after every step; the oldest steps going past the history's length; the unsaved mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "editor/level_document.h"
#include "level/level_hash.h"
#include "editor_fixtures.h"
#include "random_edits.h"
#include "level/level_checks.h"
#include "level/tile_code.h"

namespace {

using editor::LevelDocument;
using editor_testing::RandomEdit;

// Every level of the document. (Which one is shown is no part of it: showing another level is no step.)
std::uint64_t State(const LevelDocument& doc) { return level::LevelSetHash(doc.Set()); }

TEST(UndoHistory, FiveHundredRandomEditsUndoneAndRedoneStepByStep) {
    std::mt19937 rng(20261214);
    LevelDocument doc;
    std::vector<std::uint64_t> states{State(doc)};
    std::vector<std::size_t> depth_of_state{0};
    int edits = 0, most_levels = 1;
    while (edits < 500) {
        const std::size_t depth = doc.UndoDepth();
        RandomEdit(doc, rng);
        if (doc.UndoDepth() == depth) continue;  // refused, or no change: no step to undo
        ASSERT_EQ(doc.UndoDepth(), depth + 1);
        states.push_back(State(doc));
        most_levels = std::max(most_levels, doc.LevelCount());
        ++edits;
    }
    EXPECT_GT(most_levels, 2);
    for (std::size_t k = states.size() - 1; k-- > 0;) {
        ASSERT_TRUE(doc.Undo());
        ASSERT_EQ(State(doc), states[k]) << "undone back to state " << k;
    }
    EXPECT_FALSE(doc.Undo());
    EXPECT_FALSE(doc.Unsaved()) << "back at the state it was made in";
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(doc.Redo());
        ASSERT_EQ(State(doc), states[k]) << "redone to state " << k;
    }
    EXPECT_FALSE(doc.Redo());
    EXPECT_TRUE(doc.Unsaved());
}

TEST(UndoHistory, KeepsTheLastTwoThousandStepsAndDropsWhatANewEditMakesUnreachable) {
    LevelDocument doc;
    const std::size_t steps = editor::HistoryLimits{}.MaxSteps + 50;
    for (std::size_t k = 0; k < steps; ++k) {
        // Whole-level fills, so that the dropped steps' changes are let go from the pool too.
        ASSERT_TRUE(doc.FloodFill(5, 5, k % 2 ? level::CircuitA : level::CircuitB));
    }
    EXPECT_EQ(doc.UndoDepth(), editor::HistoryLimits{}.MaxSteps);
    const level::LevelRecord last = doc.Level();
    for (std::size_t k = 0; k < 1000; ++k) ASSERT_TRUE(doc.Undo());
    const std::uint64_t back = doc.Hash();
    for (std::size_t k = 0; k < 1000; ++k) ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.Level(), last);
    for (std::size_t k = 0; k < 3; ++k) doc.Undo();
    doc.SetName("Branch");
    EXPECT_EQ(doc.RedoDepth(), 0u);
    EXPECT_FALSE(doc.Redo());
    for (std::size_t k = 0; k < 998; ++k) ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.Hash(), back);
}

TEST(UndoHistory, TheUnsavedMarkFollowsTheStateNotTheEdits) {
    editor_testing::ScratchDir dir;
    LevelDocument doc;
    EXPECT_FALSE(doc.Unsaved()) << "a new document has nothing to lose";
    doc.SetName("One");
    EXPECT_TRUE(doc.Unsaved());
    doc.Undo();
    EXPECT_FALSE(doc.Unsaved());
    doc.Redo();
    doc.Save((dir / "set.lev").string(), {});
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_EQ(doc.Path(), (dir / "set.lev").string());
    doc.Undo();
    EXPECT_TRUE(doc.Unsaved()) << "undone past the save";
    doc.Redo();
    EXPECT_FALSE(doc.Unsaved());
    doc.GoTo(1);
    doc.BeginStroke(level::Infotron);
    doc.EndStroke();
    EXPECT_FALSE(doc.Unsaved()) << "a stroke that painted nothing";
    EXPECT_EQ(doc.UndoDepth(), 1u);
}

}  // namespace
