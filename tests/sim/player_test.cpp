// The player's move step and his actions on tiles, on tiny levels.
#include "sim/murphy.h"

#include <gtest/gtest.h>

#include "level/tile_code.h"
#include "sim/tile_actions.h"
#include "sim/tiny_game.h"

namespace {

using kit::InputState;
using testing_support::TinyGame;

// Each case gives a speed setting, a key and the expected pixels per ms of the push, measured over
// one 10 ms step. At 300 both directions give 0.2. At 400, right gives 400/1500 ≈ 0.267 and left
// gives 0.3. A barrel pushed left at 200 gives 0.1.
TEST(MoveStep, PushesRunAtTheirOwnSpeeds) {
    struct Case {
        std::int32_t speed;
        InputState key;
        const char* row;
        double pixels_per_ms;
    };
    const Case cases[] = {
        {300, InputState::kRight, ".@O..", 0.2},      {300, InputState::kLeft, "..O@.", 0.2},
        {400, InputState::kRight, ".@O..", 400.0 / 1500}, {400, InputState::kLeft, "..O@.", 0.3},
        {200, InputState::kLeft, "..K@.", 0.1},
    };
    for (const Case& c : cases) {
        TinyGame t{c.row};
        t.Settings.Speed = c.speed;
        const double x0 = t.Play.MurphyX;
        t.Hold({c.key});
        t.Step(10);
        // Only the first step, which starts the push, sets the flag.
        EXPECT_TRUE(t.Play.PushRight || t.Play.PushLeft) << c.row;
        EXPECT_NEAR(std::abs(t.Play.MurphyX - x0), c.pixels_per_ms * 10, 1e-9) << c.speed << " " << c.row;
        // The push flag lasts only the frame in which the push starts.
        t.Step(10);
        EXPECT_FALSE(t.Play.PushRight || t.Play.PushLeft);
    }
}

TEST(MoveStep, AHitPauseHoldsTheWalkForJustOver100Ms) {
    TinyGame t{"@..."};
    t.Hold({InputState::kRight});
    t.Step(20);
    t.Hold({});
    // One 20 ms step at the default speed walks 6 pixels from 60, i.e. 0.3 pixels per ms.
    EXPECT_DOUBLE_EQ(t.Play.MurphyX, 66);
    t.Play.PlayerHit = true;
    t.Play.HitTimer = 0;
    t.Play.HitGuard = true;
    // Five forced-hit frames (100 ms) leave him at 66.
    for (int k = 0; k < 5; ++k) t.Step(20);
    EXPECT_DOUBLE_EQ(t.Play.MurphyX, 66);
    EXPECT_TRUE(t.Play.PlayerHit);
    t.Step(20);  // 120 ms: the pause ends, and that frame does nothing else
    EXPECT_FALSE(t.Play.PlayerHit);
    EXPECT_FALSE(t.Play.HitGuard);
    EXPECT_DOUBLE_EQ(t.Play.MurphyX, 66);
    // The long step finishes the walk to the next cell centre, 100 = 60 + 40, and leaves him idle.
    t.Step(1000);
    EXPECT_DOUBLE_EQ(t.Play.MurphyX, 100);
    EXPECT_EQ(t.Play.MoveState, sim::mvIdle);
}

TEST(MoveStep, WithoutLivesAHitPlayerShowsTheDeathPictureForGood) {
    for (std::uint8_t character : {std::uint8_t{1}, std::uint8_t{0}}) {
        TinyGame t{"@.."};
        t.Settings.Character = character;
        t.Play.Lives = 0;
        t.Play.PlayerHit = true;
        t.Hold({InputState::kRight});
        for (int k = 0; k < 20; ++k) t.Step(20);
        EXPECT_TRUE(t.Play.Dying);
        // With no lives the hit sets Dying and the death picture stays, 17 for character 1 and 27
        // for character 0. He never leaves 60 despite the held key.
        EXPECT_EQ(t.Sprite.Image, character == 1 ? 17 : 27);
        EXPECT_DOUBLE_EQ(t.Play.MurphyX, 60);
    }
}

TEST(MoveStep, TheCellUnderThePlayerEmptiesUnlessItMustStay) {
    struct Case {
        std::int32_t code;
        bool stays;
    };
    // Soft ground, infotron and exit are cleared under him. An eating-circuit stage, port,
    // repeller, zapper and Occupied keep their codes after one 1 ms step.
    const Case cases[] = {{level::SoftGround, false}, {level::Infotron, false}, {level::Exit, false},
                          {level::EatingCircuitA + 3, true}, {level::PortUp, true}, {level::RepellerUp, true},
                          {level::Zapper, true}, {level::Occupied, true}};
    for (const Case& c : cases) {
        TinyGame t{"@.."};
        t.Level.CellAt(1, 1).Code = c.code;
        t.Step(1);
        EXPECT_EQ(t.Code(1, 1), c.stays ? c.code : level::Empty) << c.code;
    }
}

// His centre starts at 260, the middle of column 6; 10 pixels per 100 ms is 0.1 per ms. The cases
// show a reach that differs by side. A right-blowing fan four columns to his left still pushes,
// while a left-blowing fan four columns to his right does not. Two fans at once cancel.
TEST(MoveStep, FansDriftThePlayerWithinTheirReachOnly) {
    struct Case {
        const char* rows[5];
        double dx;  // pixels in 100 ms
    };
    // The player stands in row 5, column 6; fans blow right ('}') or left ('{').
    const Case cases[] = {
        {{"..........", "..........", "..........", "..........", "..}..@...."}, 10},
        {{"..........", "..........", "..}.......", "..........", ".....@...."}, 10},
        {{"..........", "..}.......", "..........", "..........", ".....@...."}, 0},  // three rows up
        {{"..........", "..........", "..........", "..........", ".}...@...."}, 10},  // four columns left
        {{"..........", "..........", "..........", "..........", "}....@...."}, 0},  // five columns left
        {{"..........", "..........", "..........", "..........", ".....@..{."}, -10},
        {{"..........", "..........", "..........", "..........", ".....@...{"}, 0},  // four columns right
        {{"..........", "..........", "..........", "..........", "..}..@..{."}, 0},  // both at once
    };
    for (const Case& c : cases) {
        TinyGame t{c.rows[0], c.rows[1], c.rows[2], c.rows[3], c.rows[4]};
        t.Step(100);
        EXPECT_DOUBLE_EQ(t.Play.MurphyX - 260, c.dx) << c.rows[4];
    }
}

TEST(MoveStep, AFanDriftStopsAtACellThePlayerCannotEnter) {
    // Blown right towards a wall, and in a single long frame towards the frame: the centre stays on the last
    // cell he may stand in, and no cell outside the playable area is touched.
    TinyGame t{".......", ".......", ".......", ".......", ".}.@*#."};
    // Column 5 spans pixels 200 to 239, so the drift stops on its last pixel, short of the wall in
    // column 6.
    t.Step(1000);
    EXPECT_DOUBLE_EQ(t.Play.MurphyX, 40 * 6 - 1);
    t.Step(20);
    EXPECT_DOUBLE_EQ(t.Play.MurphyX, 40 * 6 - 1);
    EXPECT_EQ(t.Code(5, 5), level::Empty);  // drifted into: cleared under him as any cell he enters
    EXPECT_EQ(t.Code(5, 6), 40);
    TinyGame far{".......", ".......", ".......", ".......", ".}.@..."};
    far.Step(100000);
    // 319 is the last pixel of column 7, the last playable one; column 8 is the frame.
    EXPECT_DOUBLE_EQ(far.Play.MurphyX, 40 * 8 - 1);
    EXPECT_EQ(far.Code(5, 8), level::FrameVertical);
}

// Idling begins at a random moment after more than 2 s of standing; the 10000-frame cap stops the
// loop if it never does. It shows image 10 with a looped four-picture animation. It lasts through
// 19 more frames and ends on the 20th, resetting IdleTime and the animation count.
TEST(MoveStep, IdleAnimationStartsRarelyAfterTwoSecondsAndLastsJustOver400Ms) {
    TinyGame t{"@.."};
    int frames = 0;
    while (!t.Play.Idling && frames < 10000) {
        t.Step(20);
        ++frames;
    }
    ASSERT_TRUE(t.Play.Idling);
    EXPECT_GT(frames * 20, 2000);
    EXPECT_EQ(t.Sprite.AnimCount, 4);
    EXPECT_TRUE(t.Sprite.AnimLooped);
    EXPECT_EQ(t.Sprite.Image, 10);
    for (int k = 0; k < 19; ++k) t.Step(20);
    EXPECT_TRUE(t.Play.Idling);
    t.Step(20);
    EXPECT_FALSE(t.Play.Idling);
    EXPECT_EQ(t.Play.IdleTime, 0);
    EXPECT_EQ(t.Sprite.AnimCount, 1);
}

TEST(MoveStep, TheViewportScrollsAWideLevelBetweenItsEdges) {
    TinyGame t{"@.............."};  // 15 columns
    struct Case {
        double x, ex;
    };
    // EX stays 0 at 260 and follows the centre one for one past 280, reaching −20 at 300. From 320
    // on it holds at −40. Sprite.X trails the centre by 20, and MurphyIntX is the centre cut to an
    // integer.
    for (const Case& c : {Case{260, 0}, Case{300, -20}, Case{320, -40}, Case{500, -40}}) {
        t.Play.MurphyX = c.x;
        t.Step(1);
        EXPECT_DOUBLE_EQ(t.Engine.EX, c.ex) << c.x;
        EXPECT_DOUBLE_EQ(t.Sprite.X, c.x - 20);
        EXPECT_EQ(t.Play.MurphyIntX, static_cast<int>(c.x));
    }
}

TEST(TileActions, CircuitsAreDugWithTheEatingCodeOfTheDirection) {
    struct Case {
        InputState key;
        char circuit;
        std::int32_t eating;
    };
    // Eating codes by direction: right 70, left 71, up 76 and down 81.
    const Case cases[] = {{InputState::kRight, '=', 70}, {InputState::kLeft, '=', 71}, {InputState::kUp, '-', 76},
                          {InputState::kDown, '~', 81}};
    for (const Case& c : cases) {
        std::string rows[3] = {"...", ".@.", "..."};
        // r and q index the 0-based strings, so Code is read at r + 1 and q + 1.
        const int r = c.key == InputState::kUp ? 0 : c.key == InputState::kDown ? 2 : 1;
        const int q = c.key == InputState::kLeft ? 0 : c.key == InputState::kRight ? 2 : 1;
        rows[r][static_cast<std::size_t>(q)] = c.circuit;
        TinyGame t{rows[0], rows[1], rows[2]};
        t.Hold({c.key});
        t.Step(20);
        EXPECT_EQ(t.Code(r + 1, q + 1), c.eating);
        EXPECT_EQ(t.Services.Sounds, std::vector<std::string>{"manancacircuit"});
    }
}

TEST(TileActions, TakingABombWithSpaceKeepsItsPictureUntilTakenAndIsSilent) {
    TinyGame t{"@B+"};
    t.Input.SpaceHeld = true;
    t.Hold({InputState::kRight});
    // With Space the bomb is counted at once in a snap, without moving him. The cell keeps its
    // BombItem until the 100 ms step clears it, and no sound is played.
    t.Step(20);
    EXPECT_EQ(t.Play.MoveState, sim::mvSnap);
    EXPECT_EQ(t.Play.BombsCarried, 1);
    EXPECT_EQ(t.Code(1, 2), level::BombItem);
    t.Step(100);
    EXPECT_EQ(t.Code(1, 2), level::Empty);
    EXPECT_TRUE(t.Services.Sounds.empty());
    // A life item cannot be taken that way: with Space held he stays where he is.
    t.Level.CellAt(1, 2).Code = level::LifeItem;
    t.Step(20);
    t.Step(20);
    EXPECT_DOUBLE_EQ(t.Play.MurphyX, 60);
    EXPECT_EQ(t.Code(1, 2), level::LifeItem);
}

TEST(TileActions, TheZapperIsEnteredSidewaysOnlyWhenOpenAndBlowsUpWhoStandsInItWhileLive) {
    struct Case {
        InputState key;
        double phase;
        bool enters;
    };
    // Entering from the left succeeds at phase 6.5 but not at 5.5. Entering from above fails even
    // at 6.5.
    const Case cases[] = {{InputState::kRight, 6.5, true}, {InputState::kRight, 5.5, false},
                          {InputState::kDown, 6.5, false}};
    for (const Case& c : cases) {
        TinyGame t{"@Z.", "Z..", "..."};
        t.Level.CellAt(1, 2).Phase = c.phase;
        t.Level.CellAt(2, 1).Phase = c.phase;
        t.Hold({c.key});
        t.Step(20);
        EXPECT_EQ(t.Play.MoveState != sim::mvIdle, c.enters) << c.phase;
    }
    TinyGame t{"@Z."};
    // Standing in a zapper at phase 3 costs a life in one frame, and the zapper stays.
    t.PlaceAt(1, 2);
    t.Level.CellAt(1, 2).Phase = 3;
    t.Step(20);
    EXPECT_EQ(t.Play.Lives, 2);
    EXPECT_EQ(t.Code(1, 2), level::Zapper);
}

TEST(TileActions, ARepellerNextToTheFrameThrowsOnlyAsFarAsThePlayableCells) {
    TinyGame edge{"R.."};
    edge.PlaceAt(1, 1);
    edge.Step(20);
    EXPECT_EQ(edge.Play.MoveState, sim::mvRight);
    // Placed on the repeller in column 1, he is thrown to 140, the centre of column 3.
    EXPECT_DOUBLE_EQ(edge.Play.MurphyTargetX, 140);
    // At the right edge, neither two cells nor one are left: no throw, no hit.
    TinyGame wall{"..R"};
    wall.PlaceAt(1, 3);
    wall.Level.CellAt(1, 3).Code = level::RepellerRight;
    wall.Step(20);
    EXPECT_EQ(wall.Play.MoveState, sim::mvIdle);
    EXPECT_EQ(wall.Play.Lives, 3);
    // One cell from the edge: thrown back one cell, to where he came from.
    TinyGame near{"..R."};
    near.PlaceAt(1, 3);
    near.Step(20);
    // 180 is the centre of column 4. This throw also costs a life, unlike the blocked one at the
    // wall.
    EXPECT_DOUBLE_EQ(near.Play.MurphyTargetX, 180);
    EXPECT_EQ(near.Play.Lives, 2);
}

TEST(TileActions, BoxedInAndFreeAgainRaiseTheirTipsOnce) {
    TinyGame t{"#####", "#.@.#", "#####"};
    t.Level.CellAt(2, 2).Code = 40;
    t.Level.CellAt(2, 4).Code = 40;
    // Walls on two sides and code 40 on the others shut him in, and two frames raise message 5
    // once. Opening one side with soft ground raises 6 once.
    t.Step(20);
    t.Step(20);
    EXPECT_EQ(t.Services.Messages, std::vector<std::int32_t>{5});
    t.Level.CellAt(2, 4).Code = level::SoftGround;
    t.Step(20);
    t.Step(20);
    EXPECT_EQ(t.Services.Messages, (std::vector<std::int32_t>{5, 6}));
}

TEST(TileActions, CtrlLaysABombOnlyWithoutADirection) {
    TinyGame t{".@."};
    t.Input.CtrlHeld = true;
    t.Play.BombsCarried = 1;
    // With a direction held, Ctrl lays nothing.
    t.Hold({InputState::kRight});
    t.Step(1);
    EXPECT_EQ(t.Play.BombCount, 0);
    t.Hold({});
    t.PlaceAt(1, 2);
    t.Play.MoveState = sim::mvIdle;
    // With no direction, Ctrl lays one: carried bombs drop to 0 and his cell turns Occupied.
    t.Step(1);
    EXPECT_EQ(t.Play.BombCount, 1);
    EXPECT_EQ(t.Play.BombsCarried, 0);
    EXPECT_EQ(t.Code(1, 2), level::Occupied);
}

TEST(TileActions, ADetonatorSetsOffCratesWithinTenRowsAndColumns) {
    TinyGame t{"@T........C.C"};
    t.Hold({InputState::kRight});
    // Walking into the detonator does not move him; he stays at 60 while the crate is set off.
    t.Step(20);
    EXPECT_DOUBLE_EQ(t.Play.MurphyX, 60);
    // Column 11 is within ten of the player's column 1; column 13 is not, nor in the blast of the other crate.
    EXPECT_EQ(t.Code(1, 11), level::Empty);
    EXPECT_EQ(t.Code(1, 13), level::ExplosiveCrate);
    EXPECT_EQ(t.Play.ExplosionCount, 1);
}

}  // namespace
