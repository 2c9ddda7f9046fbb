// Blasts, chains, the hit guard and the bombs, on tiny levels.
#include "sim/explosions.h"

#include <gtest/gtest.h>

#include "sim/tiny_game.h"

namespace {

using testing_support::TinyGame;
using Rows = std::vector<std::string>;

TEST(AreaExplosion, ARowOfCratesGoesOffAsOneChainDepthFirst) {
    TinyGame t{".......",
               ".CCC.C.",
               "......@"};
    sim::AreaExplosion(t.G, 1, 2);
    // The crate at column 6 stands two cells from the last one of the row: out of reach.
    EXPECT_EQ(t.Rows(), (Rows{".......", ".....C.", "......."}));
    ASSERT_EQ(t.Play.ExplosionCount, 4);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(t.Play.Explosions[k].Col, k) << k;
    EXPECT_EQ(t.Play.Explosions[2].DrawX, 40);
    EXPECT_EQ(t.Play.Explosions[2].DrawY, 40);
    EXPECT_EQ(t.Services.Sounds, std::vector<std::string>(4, "explozie"));
}

TEST(AreaExplosion, ChainRunsInTheBlocksReadingOrder) {
    // The centre's block meets a barrel above-left first, then a bomb item below-right: each chain is complete
    // before the next cell of the block is looked at.
    TinyGame t{"K.....",
               ".O....",
               "..B...",
               "......",
               "@....."};
    sim::AreaExplosion(t.G, 2, 2);
    ASSERT_EQ(t.Play.ExplosionCount, 3);
    EXPECT_EQ(t.Play.Explosions[2].Col, 1);
    EXPECT_EQ(t.Play.Explosions[3].Col, 3);
    EXPECT_EQ(t.Code(2, 2), level::Boulder);  // a boulder survives at the centre of a blast too
    EXPECT_EQ(t.Code(4, 4), level::Empty);
}

TEST(AreaExplosion, WhatSurvivesABlast) {
    struct Case {
        std::int32_t code;
        bool survives;
    };
    const Case cases[] = {
        {level::Boulder, true},        {level::EnemyStartB, true}, {40, true},  {69, true}, {level::Exit, true},
        {level::Occupied, false},      {level::Infotron, false},   {27, false}, {37, false},
        {level::CircuitA, false},      {level::RepellerUp, false}, {level::Backdrop, false},
    };
    for (const Case& c : cases) {
        TinyGame t{"...", "...", "..@"};
        t.Level.CellAt(1, 2).Code = c.code;
        sim::AreaExplosion(t.G, 2, 2);
        EXPECT_EQ(t.Code(1, 2), c.survives ? c.code : level::Empty) << c.code;
    }
    // The frame stands around a blast at the level's corner.
    TinyGame t{"@.."};
    sim::AreaExplosion(t.G, 3, 1);
    EXPECT_EQ(t.Code(0, 4), level::FrameTopRight);
    EXPECT_EQ(t.Code(1, 4), level::FrameVertical);
}

TEST(AreaExplosion, DestroyedInfotronsRaiseThreeTipsThenNone) {
    TinyGame t{"*.*.*.*.", "........", "........", ".......@"};
    for (int col : {1, 3, 5, 7}) sim::AreaExplosion(t.G, col, 2);
    EXPECT_EQ(t.Services.Messages, (std::vector<std::int32_t>{2, 4, 7}));
}

TEST(AreaExplosion, RemovesEveryEnemyWhoseCellIsInTheBlock) {
    TinyGame t{"EF.E", "....", "...@"};
    t.Level.EnemyTurn[3] = -1;
    sim::AreaExplosion(t.G, 1, 2);
    ASSERT_EQ(t.Level.EnemyCount, 1);
    EXPECT_EQ(t.Level.Enemies[1].Col, 4);
    EXPECT_EQ(t.Level.EnemyTurn[1], -1);
}

TEST(AreaExplosion, AnEnemyTakenMidStepLeavesNoReservedCellBehind) {
    // Stepping left from column 3 into column 2, it counts in column 2 while column 3 stays reserved; a blast
    // centred on column 1 takes it without reaching column 3.
    TinyGame t{"..E.", "....", "...@"};
    level::Enemy& e = t.Level.Enemies[1];
    e.MoveDir = level::edLeft;
    e.PrevCol = 3;
    e.PrevRow = 1;
    e.X = 110;
    e.Col = 2;
    sim::AreaExplosion(t.G, 1, 1);
    EXPECT_EQ(t.Level.EnemyCount, 0);
    EXPECT_EQ(t.Code(1, 3), level::Empty);
}

TEST(HitGuard, TwoBlastsCostOneLifeUntilAnExplosionEnds) {
    TinyGame t{"...", ".@.", "..."};
    sim::AreaExplosion(t.G, 2, 2);
    EXPECT_EQ(t.Play.Lives, 2);
    EXPECT_TRUE(t.Play.PlayerHit);
    EXPECT_TRUE(t.Play.HitGuard);
    sim::AreaExplosion(t.G, 1, 1);
    sim::HitPlayerAt(t.G, 2, 2);  // ignored altogether while the guard holds: no third picture
    EXPECT_EQ(t.Play.Lives, 2);
    EXPECT_EQ(t.Play.ExplosionCount, 2);
    // The pictures age; when the first ends the guard falls, and the next blast costs another life.
    sim::AnimateExplosions(t.G, 500);
    EXPECT_TRUE(t.Play.HitGuard);
    sim::AnimateExplosions(t.G, 1);
    EXPECT_FALSE(t.Play.HitGuard);
    EXPECT_EQ(t.Play.ExplosionCount, 0);
    sim::HitPlayerAt(t.G, 2, 2);
    EXPECT_EQ(t.Play.Lives, 1);
}

TEST(HitGuard, ANestedBlastCanCostASecondLife) {
    // The guard is raised only as each explosion finishes: the barrel's blast hits the player, then the crate's
    // blast, nested in it and reaching him too, finds him still unguarded.
    TinyGame t{".@.", "KC."};
    sim::AreaExplosion(t.G, 1, 2);
    EXPECT_EQ(t.Play.Lives, 1);
}

TEST(HitGuard, InvincibilityDoesNotProtectFromBlastsAndNoGuardWithoutLives) {
    TinyGame t{"@.."};
    t.Input.Vulnerable = false;
    t.Play.Lives = 1;
    sim::AreaExplosion(t.G, 2, 1);
    EXPECT_EQ(t.Play.Lives, 0);
    EXPECT_FALSE(t.Play.HitGuard);
}

TEST(InfotronExplosion, TurnsTheBlockIntoInfotronsAndHurtsNobody) {
    TinyGame t{"CO#E", "B@F.", "...."};
    sim::InfotronExplosion(t.G, 2, 2);
    EXPECT_EQ(t.Rows(), (Rows{"*O#!", "***.", "***."}));
    EXPECT_EQ(t.Play.Lives, 3);
    EXPECT_FALSE(t.Play.PlayerHit);
    EXPECT_EQ(t.Level.EnemyCount, 1);  // the first kind at column 4 is out of the block
    EXPECT_EQ(t.Play.ExplosionCount, 1);
}

TEST(Bombs, OneAtATimePerCellAndOffInTheFirstFrameAfterOneSecond) {
    for (std::int32_t lag : {10, 16, 20, 40, 50}) {
        TinyGame t{"@..*"};
        t.Play.BombsCarried = 2;
        sim::LayBomb(t.G, 3, 1);
        sim::LayBomb(t.G, 3, 1);
        EXPECT_EQ(t.Play.BombsCarried, 1);
        EXPECT_EQ(t.Code(1, 3), level::Occupied);
        std::int32_t elapsed = 0;
        while (t.Play.BombCount > 0 && elapsed < 5000) {
            sim::TickBombs(t.G, lag);
            elapsed += lag;
        }
        EXPECT_GT(elapsed, 1000) << lag;
        EXPECT_LE(elapsed - lag, 1000) << lag;
        EXPECT_EQ(t.Code(1, 4), level::Empty);
        EXPECT_EQ(t.Play.ExplosionCount, 1);
    }
}

TEST(Bombs, ABlastOverATickingBombOnlyEmptiesItsCell) {
    TinyGame t{"@...."};
    t.Play.BombsCarried = 1;
    sim::LayBomb(t.G, 4, 1);
    sim::AreaExplosion(t.G, 5, 1);
    EXPECT_EQ(t.Code(1, 4), level::Empty);
    EXPECT_EQ(t.Play.ExplosionCount, 1);
    sim::TickBombs(t.G, 1001);
    EXPECT_EQ(t.Play.ExplosionCount, 2);
}

TEST(Capacities, FullListsNeverOverflow) {
    TinyGame t{"@.........", ".........."};
    // A full explosion list: the blast still acts on the cells, without its picture.
    t.Play.ExplosionCount = sim::kMaxExplosions;
    t.Level.CellAt(2, 9).Code = level::Infotron;
    sim::AreaExplosion(t.G, 9, 2);
    EXPECT_EQ(t.Play.ExplosionCount, sim::kMaxExplosions);
    EXPECT_EQ(t.Code(2, 9), level::Empty);
    // A full bomb list: no further bomb is laid, and none is used up.
    t.Play.BombCount = sim::kMaxBombs;
    for (int k = 1; k <= sim::kMaxBombs; ++k) t.Play.Bombs[k] = sim::TickingBomb{k % 10 + 1, 2};
    t.Play.BombsCarried = 1;
    sim::LayBomb(t.G, 5, 1);
    EXPECT_EQ(t.Play.BombCount, sim::kMaxBombs);
    EXPECT_EQ(t.Play.BombsCarried, 1);
    EXPECT_EQ(t.Code(1, 5), level::Empty);
}

}  // namespace
