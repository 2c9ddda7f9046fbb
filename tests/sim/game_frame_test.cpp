// The endings of a level, their delays and the level-end screen's record of a win.
#include "sim/game_frame.h"

#include <gtest/gtest.h>

#include "sim/tiny_game.h"
#include "state/screen_codes.h"

namespace {

using testing_support::TinyGame;

// Each ending flag is set alone with the game paused, and 20 ms frames run until the first screen
// switch is recorded. The time counted must equal that ending's delay, so pausing does not hold an
// ending back. The 5000 ms cap ends the loop if no switch ever comes. For example, Exiting takes
// 25 frames: 25 × 20 = 500.
TEST(WatchEndings, EachEndingWaitsItsDelayEvenWhilePaused) {
    struct Case {
        // A pointer to a member lets one loop body set whichever flag the case names.
        bool sim::PlayState::*flag;
        std::int32_t delay_ms;
    };
    for (const Case& c : {Case{&sim::PlayState::Exiting, 500}, Case{&sim::PlayState::Dying, 1000},
                          Case{&sim::PlayState::Aborting, 1000}}) {
        TinyGame t{"@.."};
        t.Play.*c.flag = true;
        t.Play.Paused = true;
        std::int32_t elapsed = 0;
        while (t.Services.Switches.empty() && elapsed < 5000) {
            sim::WatchEndings(t.G, 20);
            elapsed += 20;
        }
        EXPECT_EQ(elapsed, c.delay_ms);
        EXPECT_EQ(t.Services.Switches, std::vector<std::uint8_t>{state::scrLevelEnd});
    }
}

TEST(WatchEndings, EscapeBlowsUpThePlayerOnceAndASecondPressWaits) {
    TinyGame t{"@.."};
    t.Input.EscapePressed = true;
    t.Play.Paused = true;
    sim::WatchEndings(t.G, 20);
    EXPECT_TRUE(t.Play.Aborting);
    EXPECT_TRUE(t.Play.Dying);
    EXPECT_FALSE(t.Play.Paused);
    EXPECT_EQ(t.Play.LevelResult, sim::ResultAborted);
    EXPECT_EQ(t.Play.ExplosionCount, 1);
    // The first press is consumed. A second press, made while Aborting already runs, stays pending
    // and adds no explosion.
    EXPECT_FALSE(t.Input.EscapePressed);
    t.Input.EscapePressed = true;
    sim::WatchEndings(t.G, 20);
    EXPECT_TRUE(t.Input.EscapePressed);
    EXPECT_EQ(t.Play.ExplosionCount, 1);
}

// ExitTime 480 plus one 20 ms frame reaches the 500 ms exit delay, so the level-end switch is
// recorded. The character request in the same frame appends its own switch after it.
TEST(WatchEndings, TheLastScreenAskedForInAFrameWins) {
    TinyGame t{"@.."};
    t.Play.Exiting = true;
    t.Play.ExitTime = 480;
    t.Input.CharacterRequest = true;
    sim::WatchEndings(t.G, 20);
    EXPECT_EQ(t.Services.Switches, (std::vector<std::uint8_t>{state::scrLevelEnd, state::scrCharacterSelect}));
}

TEST(LevelEndFrame, AWinOpensTheNextLevelOnlyFromThePlayersHighest) {
    struct Case {
        std::int32_t result, player_level, current, count;
        std::int32_t want_player_level, want_current;
    };
    // Fields are the result, the player's highest level, the current level and the level count,
    // then the expected highest and current levels. A win moves current on by one, even past the
    // count (5 to 6). It raises the highest only when current equals it and is below the count. A
    // loss or abort changes neither.
    const Case cases[] = {
        {sim::ResultMadeIt, 2, 2, 5, 3, 3},   {sim::ResultMadeIt, 5, 3, 5, 5, 4},
        {sim::ResultMadeIt, 5, 5, 5, 5, 6},   {sim::ResultKilled, 2, 2, 5, 2, 2},
        {sim::ResultAborted, 2, 2, 5, 2, 2},
    };
    for (const Case& c : cases) {
        TinyGame t{"@.."};
        state::Roster roster;
        roster.SetDefaults();
        roster.CurrentPlayer = 4;
        roster.PlayerLevel[4] = c.player_level;
        roster.CurrentLevel = c.current;
        t.Play.LevelResult = c.result;
        // Hundred frames of 20 ms (2000 ms) switch nothing and leave the roster alone. The 101st
        // frame switches, resets once and clears LevelEndTime.
        for (int k = 0; k < 100; ++k) sim::LevelEndFrame(t.G, roster, c.count, 20);
        EXPECT_TRUE(t.Services.Switches.empty());
        EXPECT_EQ(roster.CurrentLevel, c.current);
        sim::LevelEndFrame(t.G, roster, c.count, 20);
        EXPECT_EQ(t.Services.Switches, std::vector<std::uint8_t>{state::scrPlayerSelect});
        EXPECT_EQ(t.Services.Resets, 1);
        EXPECT_EQ(t.Play.LevelEndTime, 0);
        EXPECT_EQ(roster.PlayerLevel[4], c.want_player_level);
        EXPECT_EQ(roster.CurrentLevel, c.want_current);
    }
}

}  // namespace
