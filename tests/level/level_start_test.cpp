/*
 * Tests preparing a read level for play. InfotronsNeeded picks the number needed to open the exit,
 * and DrawStartingPhases gives animated cells a phase from a seeded kit::Random. PrepareCells
 * takes each cell's shift from its tile picture and refuses codes with no picture. SwitchTileSet
 * loads a tile-set file only when the level's name differs from the loaded one. Fixtures keep the
 * level, the picture list and the loaded name across calls, so each test can see what a call
 * keeps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

#include <unistd.h>

#include "assets/picture_list.h"
#include "level/level_error.h"
#include "level/level_start.h"
#include "level_set_fixtures.h"

namespace {

namespace fs = std::filesystem;

class LevelCellsTest : public ::testing::Test {
protected:
    LevelCellsTest() {
        anim_.Fill(300);
        // One 4 x 4 picture with skips 0 for each code from 0 to EatingCircuitLast.
        tiles_.LoadFromMemory(level_testing::TileSet(level::EatingCircuitLast), "tiles.dxg");
    }
    // A w x h level of one code, its quota given.
    void Fill(int w, int h, std::int32_t code, std::int32_t quota) {
        level_->Width = w;
        level_->Height = h;
        level_->InfotronQuota = quota;
        for (int i = 1; i <= h; ++i)
            for (int j = 1; j <= w; ++j) level_->CellAt(i, j).Code = code;
    }
    // "Test.lev" and level 4 appear only in error messages, as the refusal test below shows.
    void Prepare() { level::PrepareCells(*level_, tiles_, "Test.lev", 4); }

    std::unique_ptr<level::tlevel> level_ = std::make_unique<level::tlevel>();
    level::TileAnimTable anim_;
    kit::Random random_{42};
    assets::PictureList tiles_;
};

TEST_F(LevelCellsTest, InfotronsNeededComeFromTheQuotaOrTheInfotronsOfTheLevel) {
    struct Case {
        const char* what;
        int w, h, infotrons;
        std::int32_t quota, needed;
    };
    const Case cases[] = {
        {"quota 0, no infotron: the exit is open at once", 5, 4, 0, 0, 0},
        {"quota 0: every infotron", 5, 4, 7, 0, 7},
        {"quota 5 of 20", 5, 4, 20, 5, 5},
        {"quota above the infotrons held", 5, 4, 2, 9, 9},
        {"width 0: no cell visited, so none needed", 0, 4, 0, 7, 0},
        {"height 0", 5, 0, 0, 7, 0},
    };
    for (const Case& c : cases) {
        Fill(c.w, c.h, level::Empty, c.quota);
        // Infotrons are placed row by row. Seven in a width of 5 fill (1, 1..5) and (2, 1..2).
        for (int n = 0; n < c.infotrons; ++n) level_->CellAt(1 + n / c.w, 1 + n % c.w).Code = level::Infotron;
        // Quota 0 needs every infotron present, and otherwise the quota counts even above the
        // infotrons held. A zero width or height gives 0 whatever the quota.
        EXPECT_EQ(level::InfotronsNeeded(*level_), c.needed) << c.what;
    }
}

TEST_F(LevelCellsTest, AnimatedCellsStartAtARandomPhaseBelowTheirRate) {
    // A zapper has 8 frames at 10 per second: its phase is drawn from 0..9, so some start past the last frame.
    Fill(99, 99, level::Zapper, 0);
    level_->CellAt(1, 1).Code = level::Infotron;
    // Frame cells are set to 0 here so the check at (0, 5) starts from a known value.
    level_->CellAt(0, 0).Phase = 0;
    level::DrawStartingPhases(*level_, anim_, random_);
    std::set<double> phases;
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j) phases.insert(level_->CellAt(i, j).Phase);
    EXPECT_EQ(phases, (std::set<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(level_->CellAt(1, 1).Phase, 0);  // not animated
    EXPECT_EQ(level_->CellAt(0, 5).Phase, 0);  // frame cells get no phase

    // The same seed gives the same phases.
    kit::Random again{42};
    // A copy of the drawn level, redrawn from the same seed, must get identical phases.
    auto copy = std::make_unique<level::tlevel>(*level_);
    level::DrawStartingPhases(*copy, anim_, again);
    for (int i = 1; i <= 99; ++i)
        for (int j = 1; j <= 99; ++j) ASSERT_EQ(copy->CellAt(i, j).Phase, level_->CellAt(i, j).Phase);
}

TEST_F(LevelCellsTest, ShiftsComeFromTheTileSetWithThe168PixelRule) {
    // The Boulder's 8 x 8 picture gives plain skips. The Zapper is 168 on both sides, and each fan
    // is 168 on one side only.
    tiles_.LoadFromMemory(level_testing::TileSet(level::EatingCircuitLast,
                                                 {
                                                     {level::Boulder, 8, 8, 3, 4},
                                                     {level::Zapper, 168, 168, 50, 60},
                                                     {level::FanLeft, 168, 40, 1, 2},
                                                     {level::FanRight, 40, 168, 1, 2},
                                                 }),
                          "tiles.dxg");
    Fill(5, 1, level::Empty, 0);
    level_->CellAt(1, 1).Code = level::Boulder;
    level_->CellAt(1, 2).Code = level::Zapper;
    level_->CellAt(1, 3).Code = level::FanLeft;
    level_->CellAt(1, 4).Code = level::FanRight;
    Prepare();
    struct Want {
        int col, shift_x, shift_y;
    };
    // A picture 168 wide shifts y by 6 and one 168 high shifts x by 13, whatever its skip values say.
    for (const Want& w : {Want{1, 3, 4}, Want{2, 13, 6}, Want{3, 1, 6}, Want{4, 13, 2}, Want{5, 0, 0}}) {
        EXPECT_EQ(level_->CellAt(1, w.col).ShiftX, w.shift_x) << w.col;
        EXPECT_EQ(level_->CellAt(1, w.col).ShiftY, w.shift_y) << w.col;
    }
    // A frame cell gets no shift even beside the Zapper.
    EXPECT_EQ(level_->CellAt(0, 2).ShiftX, 0);
}

TEST_F(LevelCellsTest, ACodeWithoutAPictureIsRefusedNamingTheCell) {
    // Neither 82 nor -1 has a picture in the tile set built above.
    for (std::int32_t code : {82, -1}) {
        Fill(3, 2, level::Empty, 0);
        level_->CellAt(2, 3).Code = code;
        try {
            Prepare();
            ADD_FAILURE() << code;
        } catch (const level::LevelError& e) {
            EXPECT_EQ(std::string(e.what()), "Test.lev: level 4: its tile set has no picture for code " +
                                                 std::to_string(code) + " (row 2, column 3)");
        }
    }
}

class TileSetSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        // tiles.dxg holds 21 pictures and other.dxg holds 31, so the count tells which one is
        // loaded.
        dir_ = fs::temp_directory_path() / ("brambulon-tileset-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        level_testing::WriteFile(dir_ / "tiles.dxg", level_testing::TileSet(20));
        level_testing::WriteFile(dir_ / "other.dxg", level_testing::TileSet(30));
    }
    void TearDown() override { fs::remove_all(dir_); }

    bool Switch(const std::string& name) {
        level_->TileSetName = name;
        // The folder is joined as a string prefix, which is why it ends in "/". Level 2 is used
        // only in messages.
        return level::SwitchTileSet(tiles_, loaded_, dir_.string() + "/", *level_, "Test.lev", 2);
    }

    fs::path dir_;
    std::unique_ptr<level::tlevel> level_ = std::make_unique<level::tlevel>();
    assets::PictureList tiles_;
    std::string loaded_;
};

TEST_F(TileSetSwitch, LoadsOnlyWhenTheNameDiffersCaseIncluded) {
    EXPECT_TRUE(Switch("tiles.dxg"));
    EXPECT_EQ(tiles_.Count(), 21);
    EXPECT_EQ(loaded_, "tiles.dxg");
    // Deleting the file proves the repeat call does not read it.
    fs::remove(dir_ / "tiles.dxg");
    EXPECT_FALSE(Switch("tiles.dxg"));  // the same set again is not read again
    EXPECT_EQ(tiles_.Count(), 21);
    EXPECT_TRUE(Switch("other.dxg"));
    EXPECT_EQ(tiles_.Count(), 31);
    // The copy's name differs only in case, and the exact comparison makes it load.
    fs::copy(dir_ / "other.dxg", dir_ / "Other.dxg");
    EXPECT_TRUE(Switch("Other.dxg"));  // names are compared exactly
    EXPECT_EQ(loaded_, "Other.dxg");
}

TEST_F(TileSetSwitch, AFailedLoadLeavesNoTileSetLoaded) {
    Switch("tiles.dxg");
    try {
        Switch("missing.dxg");
        ADD_FAILURE();
    } catch (const level::LevelError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Test.lev: level 2: cannot load its tile set \"missing.dxg\": ", 0), 0u)
            << e.what();
    }
    // After a failed load, both the loaded name and the picture list are empty.
    EXPECT_EQ(loaded_, "");
    EXPECT_EQ(tiles_.Count(), 0);
    EXPECT_TRUE(Switch("tiles.dxg"));  // so the next start loads its set afresh
    EXPECT_EQ(tiles_.Count(), 21);
}

TEST_F(TileSetSwitch, AnEmptyNameLoadsNothing) {
    // With nothing loaded, an empty name returns false. Once a set is loaded, an empty name throws
    // and the loaded set stays.
    EXPECT_FALSE(Switch(""));  // nothing loaded yet, and the level names none: nothing to do
    Switch("tiles.dxg");
    EXPECT_THROW(Switch(""), level::LevelError);
    EXPECT_EQ(loaded_, "tiles.dxg");
    EXPECT_EQ(tiles_.Count(), 21);
}

}  // namespace
