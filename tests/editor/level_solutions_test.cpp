// A solution kept in the document: it goes with its level through the set's operations, turns stale when the
// level changes (and good again when the change is undone), and a save writes it beside the level's source only
// while it is good.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/level_document.h"
#include "editor_fixtures.h"

namespace {

using editor::LevelDocument;
using editor::LevelSolution;

TEST(LevelSolutions, AKeptSolutionFollowsItsLevelAndIsWrittenOnlyWhileItFits) {
    editor_testing::ScratchDir dir;
    LevelDocument doc;
    doc.InsertLevel();
    doc.SetName("Second");
    doc.InsertLevel();
    doc.GoTo(2);
    doc.Save((dir / "set.lev").string(), {});
    doc.KeepSolution(LevelSolution{"frame 20\n", doc.Hash()});
    EXPECT_TRUE(doc.Unsaved()) << "a solution kept is something to save";
    EXPECT_FALSE(doc.SolutionStale());
    EXPECT_EQ(doc.SolutionOf(1), nullptr);
    EXPECT_EQ(doc.SolutionOf(3), nullptr);

    // Moved up and back by undo, the solution goes with its level.
    doc.MoveLevelUp();
    ASSERT_NE(doc.SolutionOf(1), nullptr);
    EXPECT_EQ(doc.SolutionOf(2), nullptr);
    doc.Undo();
    ASSERT_NE(doc.Solution(), nullptr);
    EXPECT_EQ(doc.Current(), 2);
    doc.GoTo(1);
    doc.InsertLevel();
    EXPECT_NE(doc.SolutionOf(3), nullptr) << "a level inserted before it";
    doc.Undo();
    doc.GoTo(2);

    const std::filesystem::path sources = LevelDocument::SourcesFolderFor((dir / "set.lev").string());
    doc.Save((dir / "set.lev").string(), sources);
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_EQ(editor_testing::FileText(sources / "02-second.solution.script"),
              "# Level 2, Second: a won test run kept in the level editor. Play it on the level set it was saved "
              "with:\n# brambulon --headless --script FILE [--data DIR]\nlevel 2\nframe 20\n");
    EXPECT_TRUE(std::filesystem::exists(sources / "02-second.level"));

    // Changed, the level is no longer the one the run won: stale, and not written; undone, good again.
    std::filesystem::remove(sources / "02-second.solution.script");
    doc.SetInfotronsNeeded(3);
    EXPECT_TRUE(doc.SolutionStale());
    doc.Save((dir / "set.lev").string(), sources);
    EXPECT_FALSE(std::filesystem::exists(sources / "02-second.solution.script"));
    doc.Undo();
    EXPECT_FALSE(doc.SolutionStale());

    // A deleted level's solution goes with it for good.
    doc.DeleteLevel();
    doc.Undo();
    EXPECT_EQ(doc.Current(), 2);
    EXPECT_EQ(doc.Solution(), nullptr);
}

}  // namespace
