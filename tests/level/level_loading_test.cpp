// The main window opening the level set and starting levels, with a level set and tile sets in a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "app/main_form.h"
#include "app/screens.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "level/level_error.h"
#include "level_set_fixtures.h"

namespace {

namespace fs = std::filesystem;
using level_testing::LevelFromRows;

// Runs the real main form on a headless display and a virtual clock, in a scratch folder named
// after the process and the test so that tests run in parallel do not share files.
class LevelLoading : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("brambulon-loading-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Start-up needs the data files it checks for and the game's and the menus' pictures; the build generates
        // them beside the program.
        const fs::path bin = BRAMBULON_BIN_DIR;
        const char* const built[] = {"brambulon.dxg", "meniu.dxg", "computer.dxg", "sounds.dxg"};
        for (const char* name : built)
            ASSERT_TRUE(fs::exists(bin / name)) << (bin / name) << " is missing: the build generates it";
        fs::create_directories(dir_);
        // The built data files are linked, not copied, since the tests only read them.
        for (const char* name : built) fs::create_symlink(bin / name, dir_ / name);
        fs::copy_file(bin / "Brambulon.cfg", dir_ / "Brambulon.cfg");
        // Both tile sets hold a picture for every code from 0 to EatingCircuitLast; other.dxg
        // exists so that a level can name a readable set other than the default.
        level_testing::WriteFile(dir_ / "tiles.dxg", level_testing::TileSet(level::EatingCircuitLast));
        level_testing::WriteFile(dir_ / "other.dxg", level_testing::TileSet(level::EatingCircuitLast));
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteSet(const level::LevelSetRecord& set) {
        level_testing::WriteFile(dir_ / "Brambulon.lev", level::WriteLevelSet(set));
    }
    // FormCreate reads the level set and data files before ShowWindow; calling Create again
    // replaces the form, and the old one is destroyed only once the new one is made.
    void Create() {
        form_ = std::make_unique<app::TMainForm>(display_, clock_, dir_.string() + "/", true);
        form_->FormCreate();
        form_->ShowWindow();
    }
    // One frame is 20 ms of the virtual clock followed by one idle pass of the form.
    void Frame() {
        clock_.Advance(20);
        form_->Idle();
    }
    // Starts level k the way the player screen does: through the level-start screen.
    void Start(std::int32_t k) {
        form_->Roster.CurrentLevel = k;
        form_->SwitchScreen(app::scrLevelStart);
        Frame();
    }

    fs::path dir_;
    // The clock starts at 5000 ms rather than 0.
    kit::VirtualClock clock_{5000};
    kit::HeadlessDisplay display_;
    std::unique_ptr<app::TMainForm> form_;
};

TEST_F(LevelLoading, StartUpReadsTheIndexAndALevelStartPreparesTheLevel) {
    auto first = LevelFromRows({"@=*E", "*OEX"});
    first.Title = "One";
    first.StartX = 60;
    first.StartY = 60;
    auto second = LevelFromRows({"**.*"});
    second.Title = "Two";
    second.InfotronQuota = 2;
    second.StartX = 140;
    second.StartY = 61;
    WriteSet(level_testing::Set({first, second}));
    Create();
    EXPECT_EQ(form_->LevelsFilePath, dir_.string() + "/Brambulon.lev");
    EXPECT_EQ(form_->LevelSet.Count, 2);
    EXPECT_EQ(form_->LevelName[1], "One");
    EXPECT_EQ(form_->LevelName[2], "Two");

    // Counters left over from an earlier game.
    form_->Play.Lives = 1;
    form_->Play.InfotronsTaken = 9;
    form_->Play.BombsCarried = 2;
    form_->Play.PlayTime = 1234;
    form_->Play.LevelResult = 1;
    form_->Play.MovingCount = form_->Play.ExplosionCount = form_->Play.BombCount = 4;
    Start(1);
    EXPECT_EQ(form_->CurrentScreen, app::scrGame);
    EXPECT_FALSE(form_->Play.Paused);
    const sim::PlayState& p = form_->Play;
    EXPECT_EQ(p.InfotronsNeeded, 2);
    EXPECT_EQ(p.MurphyX, 60);
    EXPECT_EQ(p.MurphyIntY, 60);
    EXPECT_EQ(p.Lives, 3);
    EXPECT_EQ(p.InfotronsTaken, 0);
    EXPECT_EQ(p.BombsCarried, 0);
    EXPECT_EQ(p.PlayTime, 0);
    EXPECT_EQ(p.LevelResult, 2);
    EXPECT_EQ(p.MovingCount + p.ExplosionCount + p.BombCount, 0);
    // The start rewrites the level's cells as well as counting enemies, so the cell row 1, column
    // 4 reads as Occupied.
    EXPECT_EQ(form_->Level.EnemyCount, 2);
    EXPECT_EQ(form_->Level.CellAt(1, 4).Code, level::Occupied);
    EXPECT_EQ(form_->LoadedTileSet, "tiles.dxg");

    Start(2);
    EXPECT_EQ(form_->CurrentScreen, app::scrGame);
    EXPECT_EQ(form_->Play.InfotronsNeeded, 2);
    EXPECT_EQ(form_->Play.MurphyX, 140);
    EXPECT_EQ(form_->Play.MurphyY, 61);
    EXPECT_EQ(form_->Level.EnemyCount, 0);
}

TEST_F(LevelLoading, TheSameLevelTwiceDoesNotReadTheTileSetAgain) {
    WriteSet(level_testing::Set({LevelFromRows({"@.*"})}));
    Create();
    Start(1);
    ASSERT_EQ(form_->CurrentScreen, app::scrGame);
    // With the tile set's file gone, a second start of the same level can succeed only on the
    // pictures already loaded.
    fs::remove(dir_ / "tiles.dxg");
    Start(1);
    EXPECT_EQ(form_->CurrentScreen, app::scrGame);
    // One picture per code from 0 to EatingCircuitLast.
    EXPECT_EQ(form_->patratele.Count(), level::EatingCircuitLast + 1);
}

TEST_F(LevelLoading, ALevelThatCannotStartSendsThePlayerBackToChooseAnother) {
    auto good = LevelFromRows({"@.*"});
    auto bad_tiles = LevelFromRows({"@.*"}, "missing.dxg");
    auto no_picture = LevelFromRows({"@.*"}, "other.dxg");
    no_picture.Cell(1, 2).Code = 500;
    // Starts the viewport and every rule could not place: outside the playable cells, or far outside any number.
    auto start_in_frame = LevelFromRows({"@.*"});
    start_in_frame.StartX = 20;
    auto start_far_away = LevelFromRows({"@.*"});
    // Written as a sum because the literal 2147483648 does not fit an int, so negating it would
    // not give the least 32-bit value.
    start_far_away.StartY = -2147483647 - 1;
    WriteSet(level_testing::Set({good, bad_tiles, no_picture, start_in_frame, start_far_away}));
    Create();
    // Levels 2 to 5 each fail in their own way, and 6 lies past the set's five levels.
    for (std::int32_t k : {2, 3, 4, 5, 6}) {
        // Cleared first so that the value -271 afterwards shows the front end was reset.
        form_->PlayerSelect.PlayerPanelX = 0;
        Start(k);
        EXPECT_EQ(form_->CurrentScreen, app::scrPlayerSelect) << k;
        EXPECT_NE(form_->ScreenRoutine, app::EmptyRoutine) << k;
        EXPECT_EQ(form_->PlayerSelect.PlayerPanelX, -271.0) << k;  // the front end was reset on the way back
        Start(1);  // and any good level still starts
        EXPECT_EQ(form_->CurrentScreen, app::scrGame) << k;
        EXPECT_EQ(form_->LoadedTileSet, "tiles.dxg") << k;
    }
}

TEST_F(LevelLoading, AnUnreadableLevelSetLeavesTheGameRunningWithNoLevels) {
    // With no readable levels start-up still reaches the intro, and a level start falls back to
    // the player screen.
    level_testing::WriteFile(dir_ / "Brambulon.lev", level_testing::Header(101, {}));
    Create();
    EXPECT_EQ(form_->LevelSet.Count, 0);
    EXPECT_EQ(form_->CurrentScreen, app::scrIntro);
    Frame();
    Start(1);
    EXPECT_EQ(form_->CurrentScreen, app::scrPlayerSelect);

    // With the set file gone altogether, a fresh form behaves as with an unreadable one.
    fs::remove(dir_ / "Brambulon.lev");
    Create();
    EXPECT_EQ(form_->LevelSet.Count, 0);
    EXPECT_EQ(form_->CurrentScreen, app::scrIntro);
}

}  // namespace
