/*
 * Checks the level module's fixed rules against worked cases: which tile codes survive a blast,
 * how a pixel point maps to a grid cell, how the level grid is laid out and, in checked builds,
 * guarded, and the frame counts and rates the tile animation table gives per speed setting. Each
 * test builds its input in memory, with no files or window. The animation test calls Fill before
 * reading, and SetSpeed only after a Fill.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "level/level.h"
#include "level/tile_anim.h"
#include "level/tile_code.h"

namespace {

TEST(TileCodes, BlastRuleSparesFramesBouldersAndEveryCodeFrom39) {
    // Code 0 does not survive, 1 to 6 do, 7 and 19 do not, 20 does, 21 to 38 do not, and every
    // code from 39 up survives, however large.
    const std::pair<int, bool> cases[] = {{0, false},  {1, true},   {6, true},   {7, false},
                                          {19, false}, {20, true},  {21, false}, {27, false},
                                          {37, false}, {38, false}, {39, true},  {40, true},
                                          {63, true},  {1000, true}};
    for (auto [code, survives] : cases) EXPECT_EQ(level::SurvivesBlast(code), survives) << code;
}

TEST(Grid, CellOfPointTruncatesThenDividesByTheCellSize) {
    struct Case {
        double x, y;
        int row, col;
    };
    // Cells are 40 pixels on a side and the row comes from y, the column from x: 79.5 truncates to
    // 79, and 79 / 40 gives column 1; (60, 20) gives row 0, column 1; 4039 / 40 gives 100.
    const Case cases[] = {
        {0, 0, 0, 0},      {39.999, 39.999, 0, 0}, {40, 40, 1, 1},      {79.5, 40, 1, 1},
        {80, 119.9, 2, 2}, {60, 20, 0, 1},         {4039, 4039, 100, 100},
    };
    for (const Case& c : cases) {
        const level::CellPos p = level::CellOfPoint(c.x, c.y);
        EXPECT_EQ(p.Row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(p.Col, c.col) << c.x << "," << c.y;
    }
    // The player at rest stands at his cell's centre.
    EXPECT_EQ(level::CellOfPoint(40 * 7 + 20, 40 * 3 + 20), (level::CellPos{3, 7}));
}

TEST(Grid, IsAFixedArrayCoveringRowsAndColumns0To100) {
    // The level lives on the heap because its grid is a fixed array for the largest level.
    auto level = std::make_unique<level::tlevel>();
    level->Width = level->Height = level::kMaxSide;  // the largest level, whose frame ends at row and column 100
    level->CellAt(100, 100).Code = level::FrameBottomRight;
    level->CellAt(0, 100).Code = level::FrameTopRight;
    EXPECT_EQ(level->Grid[100][100].Code, level::FrameBottomRight);
    EXPECT_EQ(level->Grid[0][100].Code, level::FrameTopRight);
    EXPECT_EQ(level->CellAt(50, 50).Layer, level::LayerBelow);
    static_assert(level::kMaxSide + 1 < level::kGridSize, "the frame of the largest level lies inside the grid");
}

#ifdef BRAMBULON_CHECKED_GRID
// The sanitised builds stop at a touch of a cell past the level's frame, which the soak and the fuzzers rely on.
TEST(GridDeathTest, ACellOutsideTheFrameStopsTheCheckedBuild) {
    auto level = std::make_unique<level::tlevel>();
    level->Width = 5;
    level->Height = 3;
    EXPECT_EQ(&level->CellAt(4, 6), &level->Grid[4][6]);  // the frame's bottom-right corner
    // With Width 5 and Height 3 the frame spans rows 0 to 4 and columns 0 to 6, so row 5 and
    // column 7 lie just past it, the negatives lie before it, and row 101 lies past the largest
    // frame.
    for (const auto& [row, col] : {std::pair{5, 1}, std::pair{1, 7}, std::pair{-1, 0}, std::pair{0, -1}, std::pair{101, 0}})
        EXPECT_DEATH(level->CellAt(row, col), "outside the level's frame") << row << ", " << col;
}
#endif

TEST(TileAnim, FrameCountsAndRatesFollowTheSpeedSetting) {
    level::TileAnimTable anim;
    // For every eating-circuit code the frame count stays 20 while the rate is half the speed: 300
    // gives 150.
    for (auto [speed, eating_rate] : {std::pair{200, 100}, std::pair{300, 150}, std::pair{400, 200}}) {
        anim.Fill(speed);
        for (int code = level::EatingCircuitA; code <= level::EatingCircuitLast; ++code) {
            EXPECT_EQ(anim.FrameCount(code), 20);
            EXPECT_EQ(anim.Rate(code), eating_rate) << speed;
        }
    }
    anim.Fill(300);
    // SetSpeed rescales the rates Fill set: after Fill(300), SetSpeed(250) gives 125.
    anim.SetSpeed(250);
    EXPECT_EQ(anim.Rate(level::EatingCircuitC), 125);
    struct Case {
        int code, frames, rate;
    };
    // Animated codes keep fixed counts and rates whatever the speed, while codes with no
    // animation, and codes below 0 or past the table, give 0 frames at rate 0.
    const Case cases[] = {
        {level::PortRight, 4, 10}, {level::PortUp, 4, 10},       {level::Zapper, 8, 10},
        {level::FanLeft, 11, 50},  {level::FanRight, 11, 50},    {level::AnimatedDecor, 10, 50},
        {level::Infotron, 0, 0},   {level::EnemyStartA, 0, 0},   {69, 0, 0},
        {82, 0, 0},                {1000, 0, 0},                  {0, 0, 0},
        {1001, 0, 0},              {-5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(anim.FrameCount(c.code), c.frames) << c.code;
        EXPECT_EQ(anim.Rate(c.code), c.rate) << c.code;
    }
}

}  // namespace
