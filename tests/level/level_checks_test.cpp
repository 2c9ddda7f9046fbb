// The faults a level must not hold: the checks on small levels at their edges, the level tool's report on broken
// samples, and the standard set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "level/level_checks.h"
#include "level/level_source.h"
#include "level/level_source_files.h"
#include "level_set_fixtures.h"
#include "levels/levels_tool.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using level::LevelFault;

std::vector<LevelFault> Faults(const level::LevelRecord& l) {
    std::vector<LevelFault> faults;
    for (const level::LevelProblem& p : level::CheckLevel(l)) faults.push_back(p.Fault);
    return faults;
}

// An 8-row level with an exit over open ground, so that only what a case draws can be at fault.
level::LevelRecord Framed(std::vector<std::string> rows, std::int32_t quota = 0) {
    rows.insert(rows.begin(), "@X" + std::string(rows.front().size() - 2, '.'));
    while (rows.size() < 8) rows.push_back(std::string(rows.front().size(), '.'));
    auto l = level_testing::LevelFromRows(rows);
    l.InfotronQuota = quota;
    return l;
}

TEST(LevelChecks, FindEachFaultAtItsEdge) {
    struct Case {
        const char* what;
        level::LevelRecord level;
        std::vector<LevelFault> faults;
    };
    auto with_start = [](level::LevelRecord l, std::int32_t x, std::int32_t y) {
        l.StartX = x;
        l.StartY = y;
        return l;
    };
    auto rows = [](int h) {
        std::vector<std::string> r(static_cast<std::size_t>(h), "......");
        r[0] = "@X....";
        return level_testing::LevelFromRows(r);
    };
    const std::vector<std::string> plain{"......"};
    const Case cases[] = {
        {"a clean level", Framed(plain), {}},
        {"start at the last pixel of the last cell", with_start(Framed(plain), 6 * 40 + 39, 8 * 40 + 39), {}},
        {"start one pixel right of the last column", with_start(Framed(plain), 7 * 40, 60), {LevelFault::StartOutside}},
        {"start in the top frame row", with_start(Framed(plain), 60, 39), {LevelFault::StartOutside}},
        {"no exit", level_testing::LevelFromRows({"@.....", "......"}), {LevelFault::NoExit}},
        {"the exit in the last row", Framed({"......", "......", "......", "......", "......", "......", ".X...."}),
         {LevelFault::ExitBlocked}},
        {"a boulder under the exit", Framed({".O...."}), {LevelFault::ExitBlocked}},
        {"soft ground under the exit", Framed({".,...."}), {}},
        // Two infotrons and a bursting enemy: at most 11.
        {"quota of all a bursting enemy can give", Framed({"**F..."}, 11), {}},
        {"quota one above", Framed({"**F..."}, 12), {LevelFault::QuotaTooHigh}},
        {"a first-kind enemy gives none", Framed({"**E..."}, 3), {LevelFault::QuotaTooHigh}},
        {"repeller right two cells before the frame", Framed({"...R.."}), {}},
        {"repeller right next to the last column", Framed({"....R."}), {LevelFault::RepellerThrowsOut}},
        {"repeller left in column 3", Framed({"..L..."}), {}},
        {"repeller left in column 2", Framed({"......", ".L...."}), {LevelFault::RepellerThrowsOut}},
        {"repeller up in row 2", Framed({"..U..."}), {LevelFault::RepellerThrowsOut}},
        {"repeller down in row 6 of 8", Framed({"......", "......", "......", "......", ".D...."}), {}},
        {"repeller down in row 7 of 8", Framed({"......", "......", "......", "......", "......", ".D...."}),
         {LevelFault::RepellerThrowsOut}},
        // A right fan in row 3 reaches rows 3..5, and the player is pushed only from row 4 and column 4 on.
        {"right fan in row 3 blowing in rows 4 and 5", Framed({"......", "}.#...", "..#...", "..#..."}), {}},
        {"right fan with rock wherever row and column are above 3", Framed({"......", "}.....", "..####", "..####", "######"}),
         {LevelFault::FanNeverBlows}},
        {"right fan with its row 4 of rock", Framed({"......", "......", "}#####", "######", "######", "######"}),
         {LevelFault::FanNeverBlows}},
        {"right fan open to the frame", Framed({"......", "......", "##}...", "######", "######", "######"}),
         {LevelFault::FanDriftsOut}},
        {"right fan stopped by a wall", Framed({"......", "......", "##}..#", "######", "######", "######"}), {}},
        // A left fan pushes only players in columns before Width - 3: in a 10-column level, 1..6.
        {"left fan in the last column", Framed({"..........", "..........", "#........{", "##########"}),
         {LevelFault::FanNeverBlows}},
        {"left fan in column 7", Framed({"..........", "..........", "#.....{...", "##########"}), {}},
        {"left fan in column 4 open to the frame", Framed({"..........", "..........", "...{......", "##########"}),
         {LevelFault::FanDriftsOut}},
        {"the 17 codes only play writes",
         Framed({"......", "789|!A", "GMNPQS", "W()[]."}), std::vector<LevelFault>(17, LevelFault::ForbiddenCode)},
        {"8 rows", rows(8), {}},
        {"9 rows", rows(9), {LevelFault::HiddenLastRow}},
        {"10 rows", rows(10), {LevelFault::HiddenLastRow}},
        {"11 rows", rows(11), {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got, want;
        for (LevelFault f : Faults(c.level)) got.push_back(level::FaultName(f));
        for (LevelFault f : c.faults) want.push_back(level::FaultName(f));
        EXPECT_EQ(got, want) << c.what;
    }
}

// The way from the start to the cell below an exit: walls that last stop the player, what he digs, pushes or
// blows away does not, ports let him through only the way they point, and a repeller throws him two cells on.
TEST(LevelChecks, FindTheWayFromTheStartToTheExit) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool reachable;
    };
    const Case cases[] = {
        {"open ground", {"@....", ".....", "...X.", "....."}, true},
        {"walled in by lasting walls", {"@....", "..###", "..#X#", "..#.#", "..###"}, false},
        {"the start on the leaving cell itself", {"###X#", "###@#", "#####"}, true},
        {"through circuits, a boulder, a crate and a breakable wall", {"@=O#X", "##Ca.", "#####"}, true},
        {"a port pointing the way", {"@>..X", "###.."}, true},
        {"a port pointing away", {"@<..X", "###.."}, false},
        // A port clears whatever lies beyond it for the player, a lasting wall too.
        {"a port into a lasting wall", {"@>#.X", "###.."}, true},
        {"an upward port from below", {"#X##", "#.##", "#^##", "#@##"}, true},
        // Entered moving left, the right repeller throws the player into the wall beyond, and he walks on.
        {"a repeller entered from its open side", {"@..###", ".R.#.X", "####..", "######"}, true},
        {"a repeller met from its back", {"@..###", ".L.#.X", "####..", "######"}, false},
        {"a fan carries nobody here", {"@}##X", "####."}, false},
    };
    for (const Case& c : cases) {
        const auto faults = Faults(level_testing::LevelFromRows(c.rows));
        const bool flagged = std::find(faults.begin(), faults.end(), LevelFault::ExitUnreachable) != faults.end();
        EXPECT_EQ(flagged, !c.reachable) << c.what;
    }
}

TEST(LevelChecks, CountEnemyMarkersAgainstTheGamesLimitAndNameEveryCell) {
    auto l = level_testing::Level(20, 12);
    l.Cell(1, 2).Code = level::Exit;
    for (int k = 0; k < 101; ++k) l.Cells[static_cast<std::size_t>(40 + k)].Code = level::EnemyStartA;
    EXPECT_EQ(Faults(l), (std::vector<LevelFault>{LevelFault::TooManyEnemies}));
    l.Cells[40].Code = 90;
    const auto problems = level::CheckLevel(l);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Text, "code 90 at row 3, column 1 is no tile set draws it");
    EXPECT_EQ(problems[0].Row, 3);
    EXPECT_EQ(problems[0].Col, 1);
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Each sample under tests/level/check-samples holds one fault and says in its "# expect:" line the one line the
// tool must print for it (FILE standing for the sample's path).
TEST(LevelsToolCheck, NamesExactlyTheFaultOfEachBrokenSample) {
    const fs::path dir = fs::path(BRAMBULON_SOURCE_DIR) / "tests/level/check-samples";
    int samples = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".level") continue;
        ++samples;
        const std::string text = ReadText(entry.path());
        const std::string tag = "# expect: ";
        const auto at = text.find(tag);
        ASSERT_NE(at, std::string::npos) << entry.path();
        std::string expected = text.substr(at + tag.size(), text.find('\n', at) - at - tag.size());
        if (const auto file = expected.find("FILE"); file != std::string::npos)
            expected.replace(file, 4, entry.path().string());
        std::ostringstream out, err;
        EXPECT_EQ(levels::RunLevelsTool({"check", entry.path().string()}, out, err), 1) << entry.path();
        EXPECT_EQ(out.str(), expected + "\n1 level checked: 1 fault in 1 level\n") << entry.path();
        EXPECT_EQ(err.str(), "");
    }
    EXPECT_GE(samples, 10);
}

TEST(LevelsToolCheck, ReadsASetFileAndASourceFolderAlike) {
    const fs::path dir = fs::temp_directory_path() / ("brambulon-check-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    auto good = Framed({"......"});
    good.Title = "Good";
    auto bad = level_testing::LevelFromRows({"@.", ".."});
    bad.Title = "Bad";
    const auto set = level_testing::Set({good, bad, good});
    level::WriteLevelSources(set, dir / "src");
    level_testing::WriteFile(dir / "set.lev", level_testing::Bytes(set));
    const std::string report = "level 2 \"Bad\": it has no exit\n3 levels checked: 1 fault in 1 level\n";
    for (const fs::path& p : {dir / "src", dir / "set.lev"}) {
        std::ostringstream out, err;
        EXPECT_EQ(levels::RunLevelsTool({"check", p.string()}, out, err), 1) << p;
        EXPECT_EQ(out.str(), report) << p;
    }
    std::ostringstream out, err;
    EXPECT_EQ(levels::RunLevelsTool({"check", (dir / "src" / "01-good.level").string()}, out, err), 0);
    EXPECT_EQ(out.str(), "1 level checked: no faults\n");
    fs::remove_all(dir);
}

// Every level of the standard set passes the checker.
TEST(LevelsToolCheck, TheStandardSetHasNoFaults) {
    const level::LevelSetRecord set = level::ReadLevelSources(fs::path(BRAMBULON_SOURCE_DIR) / "data/levels");
    for (std::size_t k = 0; k < set.Levels.size(); ++k)
        for (const level::LevelProblem& p : level::CheckLevel(set.Levels[k]))
            ADD_FAILURE() << "level " << k + 1 << " \"" << set.Levels[k].Title << "\": " << p.Text;
}

}  // namespace
