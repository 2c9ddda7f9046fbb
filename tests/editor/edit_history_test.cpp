// The undo history's ring of cell changes, with limits small enough to see it wrap, grow and let the oldest
// steps go.
#include <gtest/gtest.h>

#include <random>

#include "editor/edit_history.h"

namespace {

using editor::CellChange;
using editor::EditHistory;
using editor::HistoryLimits;
using editor::Step;
using editor::StepKind;

// A cell step of `n` changes whose cell indexes run from `first`.
void CellStep(EditHistory& h, std::uint32_t first, std::uint32_t n) {
    h.OpenCells(1);
    for (std::uint32_t k = 0; k < n; ++k) {
        CellChange change;
        change.Index = first + k;
        change.After.Code = 1;
        h.Append(change);
    }
    h.CloseCells();
}

// Each kept cell step still reads back the changes it was given, whatever the ring did meanwhile.
void ExpectStepsIntact(EditHistory& h) {
    std::vector<const Step*> steps;
    while (const Step* s = h.Undo()) steps.push_back(s);
    for (const Step* s : steps) {
        if (s->Kind != StepKind::Cells) continue;
        const std::uint32_t first = h.Change(s->FirstChange).Index;
        ASSERT_EQ(first % 1000, 0u) << "each step's indexes start at a multiple of 1000";
        for (std::uint32_t k = 0; k < s->ChangeCount; ++k) ASSERT_EQ(h.Change(s->FirstChange + k).Index, first + k);
        EXPECT_EQ(s->ChangeCount, first / 1000 % 7 + 1);
    }
    while (h.Redo()) {
    }
}

TEST(EditHistory, TheRingWrapsGrowsAndLetsTheOldestStepsGo) {
    const HistoryLimits limits{3, 6, 12, 4};
    EditHistory h(limits);
    std::mt19937 rng(7);
    for (std::uint32_t k = 1; k <= 60; ++k) {
        if (rng() % 4 == 0) {
            Step step;
            step.Kind = StepKind::Properties;
            h.Push(step);
        } else {
            CellStep(h, 1000 * k, k % 7 + 1);
        }
        if (rng() % 5 == 0) {
            // Undone and replaced: what could be redone goes, its changes with it.
            h.Undo();
            CellStep(h, 1000 * (100 + k), (100 + k) % 7 + 1);
        }
        EXPECT_LE(h.UndoDepth(), limits.MaxSteps);
        EXPECT_TRUE(h.UndoDepth() <= limits.MinSteps || h.ChangesHeld() <= limits.BudgetChanges) << k;
        EXPECT_GE(h.UndoDepth(), std::min<std::size_t>(k, limits.MinSteps)) << k;
        ExpectStepsIntact(h);
    }
    EXPECT_GT(h.ChangeRoom(), limits.FirstChanges) << "grown";
    EXPECT_LE(h.ChangeRoom(), 32u);
}

TEST(EditHistory, AStepThatChangesNothingIsNotKept) {
    EditHistory h;
    const std::uint64_t state = h.StateId();
    h.OpenCells(1);
    h.Append(CellChange{5, {}, {}});
    h.CloseCells();
    EXPECT_EQ(h.UndoDepth(), 0u);
    EXPECT_EQ(h.ChangesHeld(), 0u);
    EXPECT_EQ(h.StateId(), state);
}

}  // namespace
