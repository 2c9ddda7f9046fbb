// Level start as one operation of the rules: nothing of the previous level's play survives it.
#include "sim/level_begin.h"

#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "level/tile_anim.h"
#include "sim/explosions.h"
#include "sim/game_frame.h"
#include "sim/tiny_game.h"

namespace {

using testing_support::TinyGame;

level::TileAnimTable Anim() {
    level::TileAnimTable anim;
    anim.Fill(300);
    return anim;
}

TEST(BeginLevel, NothingOfTheLevelBeforeSurvives) {
    const level::TileAnimTable anim = Anim();
    TinyGame t{"@.C.=", ".....", "..O.."};
    // The level before ends in the middle of everything: a blast burning (the hit guard up, the player just hit),
    // a walk and a fall under way, a ticking bomb, every ending running, paused.
    t.Play.BombsCarried = 2;
    sim::LayBomb(t.G, 2, 2);
    sim::AreaExplosion(t.G, 2, 1);
    ASSERT_TRUE(t.Play.HitGuard && t.Play.PlayerHit);
    t.Hold({kit::InputState::kDown});
    sim::AdvancePlay(t.G, t.Engine, anim, 20);
    t.Level.CellAt(3, 3).Code = level::Empty;
    t.Level.CellAt(2, 5).Code = level::Boulder;
    t.Play.PlayerHit = false;
    sim::AdvancePlay(t.G, t.Engine, anim, 20);
    ASSERT_NE(t.Play.MoveState, sim::mvIdle);
    ASSERT_GT(t.Play.MovingCount, 0);
    t.Play.Exiting = t.Play.Dying = t.Play.Aborting = t.Play.Paused = t.Play.Idling = true;
    t.Play.ExitTime = t.Play.DyingTime = t.Play.AbortTime = t.Play.LevelEndTime = 400;
    t.Play.LevelResult = sim::ResultMadeIt;
    t.Play.Lives = 5;
    t.Play.InfotronsTaken = 4;
    t.Play.PlayTime = 3000;
    t.Sprite.AnimPos = 1.5;
    t.Sprite.AnimSpeed = 0.01;

    // The next level, read into the same level object.
    t.Level.CellAt(3, 3).Code = level::Infotron;
    sim::BeginLevel(t.G, t.Sprite, t.Engine, anim, 5);

    const sim::PlayState& p = t.Play;
    EXPECT_FALSE(p.HitGuard || p.PlayerHit || p.Exiting || p.Dying || p.Aborting || p.Paused || p.Idling);
    EXPECT_EQ(p.HitTimer + p.ExitTime + p.DyingTime + p.AbortTime + p.LevelEndTime + p.IdleTime, 0);
    EXPECT_EQ(p.MoveState, sim::mvIdle);
    EXPECT_EQ(p.MovingCount + p.ExplosionCount + p.BombCount, 0);
    EXPECT_EQ(p.LevelResult, sim::ResultKilled);
    EXPECT_EQ(p.Lives, 3);
    EXPECT_EQ(p.InfotronsTaken + p.BombsCarried, 0);
    EXPECT_EQ(p.PlayTime, 0);
    EXPECT_EQ(p.InfotronsNeeded, 1);
    EXPECT_EQ(p.MurphyX, 60);
    EXPECT_EQ(p.MurphyY, 60);
    EXPECT_EQ(p.MurphyIntX, 60);
    EXPECT_EQ(p.MurphyIntY, 60);
    EXPECT_EQ(t.Sprite.Image, t.Sprite.Pictures.For(t.Settings.Character).Standing);
    EXPECT_EQ(t.Sprite.AnimPos, 0);
    EXPECT_EQ(t.Sprite.AnimSpeed, 0);
    EXPECT_EQ(t.Sprite.X, 40);
    EXPECT_EQ(t.Sprite.Y, 40);
    EXPECT_EQ(t.Engine.EX, 280 - 20 * 5);
    EXPECT_EQ(t.Engine.EY, 200 - 20 * 3);

    // The first blast of the new level costs a life: no guard is left over from the one before.
    sim::AreaExplosion(t.G, 2, 2);
    EXPECT_EQ(t.Play.Lives, 2);
    EXPECT_TRUE(t.Play.PlayerHit);
}

TEST(BeginLevel, EverythingRandomFollowsFromTheSeedAlone) {
    const level::TileAnimTable anim = Anim();
    // Zappers start at random phases; what the generator drew before the level does not matter.
    auto phases_after = [&](int draws_before) {
        TinyGame t{"@ZZZZZZZ", "ZZZZZZZZ"};
        for (int i = 0; i < draws_before; ++i) t.Random.Next();
        sim::BeginLevel(t.G, t.Sprite, t.Engine, anim, 1234);
        std::vector<double> phases;
        for (int i = 1; i <= t.Level.Height; ++i)
            for (int j = 1; j <= t.Level.Width; ++j) phases.push_back(t.Level.CellAt(i, j).Phase);
        phases.push_back(t.Random.Below(1000000));
        return phases;
    };
    const std::vector<double> first = phases_after(0);
    EXPECT_EQ(phases_after(3), first);
    EXPECT_EQ(phases_after(17), first);
    EXPECT_NE(std::set<double>(first.begin(), first.end() - 1).size(), 1u);  // the phases do differ
}

}  // namespace
