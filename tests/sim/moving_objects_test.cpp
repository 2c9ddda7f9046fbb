/*
 * Checks UpdateMovingObjects on tiny text grids: a frame starts falls, rolls and slides of
 * boulders, infotrons, crates and barrels, moves those under way, and lands them with their
 * sounds, blasts and enemy crushes. SetPush feeds the player's push flags into PlayState, where
 * the update reads them. Records copies the live motion records, MovingObjects[1..MovingCount],
 * into comparable Started values. RunUntilAtRest repeats frames until no record is left. Each case
 * compares the grid rows, where '!' is an Occupied cell, and the records with expected ones.
 */
#include "sim/moving_objects.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/tiny_game.h"

namespace {

using namespace level;
using sim::MotionKind;
using testing_support::TinyGame;

// All four default to false, so {} means no push at all.
struct Push {
    bool right = false, left = false, up = false, down = false;
};

void SetPush(TinyGame& t, Push push) {
    t.Play.PushRight = push.right;
    t.Play.PushLeft = push.left;
    t.Play.PushUp = push.up;
    t.Play.PushDown = push.down;
}

// What a started motion looks like: how it travels, its picture, and from where to where.
struct Started {
    // In the expected data FrameCount is 1 for drops and for crate or barrel slides, and 9 for
    // rolls and boulder slides. Rows and columns are 1-based as in the grid.
    std::int32_t Motion, Picture, FrameCount, SourceRow, SourceCol, TargetRow, TargetCol;
    // The defaulted comparison checks all seven fields, so a record differing in any one fails the
    // test.
    friend bool operator==(const Started&, const Started&) = default;
};

// Records live at indices 1 to MovingCount, not from 0.
std::vector<Started> Records(const TinyGame& t) {
    std::vector<Started> out;
    for (int k = 1; k <= t.Play.MovingCount; ++k) {
        const sim::MovingObject& m = t.Play.MovingObjects[k];
        out.push_back({m.Motion, m.Picture, m.FrameCount, m.SourceRow, m.SourceCol, m.TargetRow, m.TargetCol});
    }
    return out;
}

// gtest finds this by argument-dependent lookup and prints failing records readably instead of as
// raw bytes.
void PrintTo(const Started& s, std::ostream* os) {
    *os << "{motion " << s.Motion << ", picture " << s.Picture << ", frames " << s.FrameCount << ", (" << s.SourceRow
        << "," << s.SourceCol << ") -> (" << s.TargetRow << "," << s.TargetCol << ")}";
}

// Runs frames of the moving objects alone until nothing is in motion any more (at most `limit`).
void RunUntilAtRest(TinyGame& t, std::int32_t dt = 20, int limit = 100) {
    // Returns after the first frame that leaves MovingCount at 0. Running out of frames records a
    // failure but does not stop the test.
    for (int i = 0; i < limit; ++i) {
        sim::UpdateMovingObjects(t.G, dt);
        if (t.Play.MovingCount == 0) return;
    }
    ADD_FAILURE() << "still moving after " << limit << " frames";
}

struct StartCase {
    const char* name;
    std::vector<std::string_view> rows;
    Push push;
    std::vector<std::string> after;  // '!' marks the cells reserved by the motions started
    std::vector<Started> started;
};

// TinyGame takes its rows as separate arguments, so the row count picks the call. Any rows past
// the fourth are dropped.
TinyGame Make(const std::vector<std::string_view>& rows) {
    switch (rows.size()) {
        case 1: return TinyGame{rows[0]};
        case 2: return TinyGame{rows[0], rows[1]};
        case 3: return TinyGame{rows[0], rows[1], rows[2]};
        default: return TinyGame{rows[0], rows[1], rows[2], rows[3]};
    }
}

// Each case runs one 1 ms frame, enough to start motions but too short to land any, so the rows
// show only reservations. The cases pin the priorities. A fall claims a cell before a roll may. Of
// two rolls into one cell the left thing wins. A boulder free on both sides rolls right. A push
// needs both its flag and the player directly beside the thing.
TEST(UpdateMovingObjects, StartsMotionsInTheOrderOfThePasses) {
    const std::vector<StartCase> cases = {
        {"a boulder falls", {"O.@", "..."}, {}, {"!..", "!.."}, {{sim::Drop, Boulder, 1, 1, 1, 2, 1}}},
        {"infotrons and barrels fall, crates do not",
         {"*KC", "...", "##@"},
         {},
         {"!!C", "!!.", "##."},
         {{sim::Drop, Infotron, 1, 1, 1, 2, 1}, {sim::Drop, ExplosiveBarrel, 1, 1, 2, 2, 2}}},
        {"nothing falls onto the player", {"O.", "@."}, {}, {"O.", ".."}, {}},
        {"a boulder that can roll both ways rolls right",
         {"#...O...#", "#...O...@"},
         {},
         {"#...!...#", "#...O!..."},
         {{sim::ArcRight, Boulder, 9, 1, 5, 2, 6}}},
        {"of two that could roll into one cell the left one wins",
         {"O.*", "O.*", "#@#"},
         {},
         {"!.*", "O!*", "#.#"},
         {{sim::ArcRight, Boulder, 9, 1, 1, 2, 2}}},
        {"rolling left shows the left-rolling pictures",
         {".O#.*#", ".*#.O#", "@#####"},
         {},
         {".!#.!#", "!*#!O#", ".#####"},
         {{sim::ArcLeft, BoulderRollingLeft, 9, 1, 2, 2, 1}, {sim::ArcLeft, InfotronRollingLeft, 9, 1, 5, 2, 4}}},
        {"a fall claims a cell before a roll", {".O", "O.", "O#"}, {}, {".!", "O!", "O#"}, {{sim::Drop, Boulder, 1, 1, 2, 2, 2}}},
        {"the player beside or under a roll blocks it", {"O.", "O@"}, {}, {"O.", "O."}, {}},
        {"a boulder does not roll off a crate", {"O..", "C..", "@##"}, {}, {"O..", "C..", ".##"}, {}},
        {"pushed right over an edge, a boulder rolls down",
         {"@O.", "##."},
         {.right = true},
         {".!.", "##!"},
         {{sim::ArcRight, Boulder, 9, 1, 2, 2, 3}}},
        {"pushed left over an edge, it rolls down the other way",
         {".O@", ".##"},
         {.left = true},
         {".!.", "!##"},
         {{sim::ArcLeft, BoulderRollingLeft, 9, 1, 2, 2, 1}}},
        {"with something below-beyond it, a pushed boulder slides",
         {"@O.", "##*"},
         {.right = true},
         {".!!", "##*"},
         {{sim::SlideRight, Boulder, 9, 1, 2, 1, 3}}},
        {"pushed left, a boulder slides with the left-rolling picture",
         {".O@", "###"},
         {.left = true},
         {"!!.", "###"},
         {{sim::SlideLeft, BoulderRollingLeft, 9, 1, 2, 1, 1}}},
        {"a push needs its flag", {"@O.", "##."}, {.left = true}, {".O.", "##."}, {}},
        {"a push needs the player beside the thing", {"@.O.", "####"}, {.right = true}, {"..O.", "####"}, {}},
        {"crates and barrels slide sideways",
         {"@C.", "K..", "###"},
         {.right = true},
         {".!!", "K..", "###"},
         {{sim::SlideRight, ExplosiveCrate, 1, 1, 2, 1, 3}}},
        {"a barrel slides left", {".K@", "###"}, {.left = true}, {"!!.", "###"}, {{sim::SlideLeft, ExplosiveBarrel, 1, 1, 2, 1, 1}}},
        {"a crate is pushed up", {".", "C", "@"}, {.up = true}, {"!", "!", "."}, {{sim::SlideUp, ExplosiveCrate, 1, 2, 1, 1, 1}}},
        {"a crate is pushed down as a drop", {"@", "C", "."}, {.down = true}, {".", "!", "!"}, {{sim::Drop, ExplosiveCrate, 1, 2, 1, 3, 1}}},
        {"a barrel is not pushed up", {"#.#", "#K#", "#@#"}, {.up = true}, {"#.#", "#K#", "#.#"}, {}},
        {"a boulder is not pushed up", {"#.#", "#O#", "#@#"}, {.up = true}, {"#.#", "#O#", "#.#"}, {}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        TinyGame t = Make(c.rows);
        SetPush(t, c.push);
        sim::UpdateMovingObjects(t.G, 1);
        EXPECT_EQ(t.Rows(), c.after);
        EXPECT_EQ(Records(t), c.started);
    }
}

// The player's cell (2,1) blocks the fall, and so does his standing in the boulder's own cell.
// Moved to (2,2), he clears the column and the next frame starts a drop into row 2.
TEST(UpdateMovingObjects, ABoulderAboveThePlayerFallsOnceHeLeaves) {
    TinyGame t{"O.", "@.", ".."};
    sim::UpdateMovingObjects(t.G, 20);
    EXPECT_EQ(t.Play.MovingCount, 0);
    t.PlaceAt(1, 1);  // nor does one fall out of the player's own cell
    sim::UpdateMovingObjects(t.G, 20);
    EXPECT_EQ(t.Play.MovingCount, 0);
    t.PlaceAt(2, 2);
    sim::UpdateMovingObjects(t.G, 20);
    ASSERT_EQ(t.Play.MovingCount, 1);
    EXPECT_EQ(t.Play.MovingObjects[1].TargetRow, 2);
}

TEST(UpdateMovingObjects, AFallRunsAtConstantSpeedAndLandsInEveryCell) {
    TinyGame t{"O@", "..", "..", "##"};
    // 300 pixels per second at the walking speed means 200 for a fall: 4 pixels per 20 ms frame.
    for (int frame = 1; frame <= 9; ++frame) sim::UpdateMovingObjects(t.G, 20);
    ASSERT_EQ(t.Play.MovingCount, 1);
    // Nine frames of 4 pixels bring the boulder from 40 to 76, still 4 short of the next row at
    // 80. The tenth frame lands it.
    EXPECT_DOUBLE_EQ(t.Play.MovingObjects[1].Y, 76);
    sim::UpdateMovingObjects(t.G, 20);
    EXPECT_EQ(t.Play.MovingCount, 0);
    EXPECT_EQ(t.Rows(), (std::vector<std::string>{"..", "O.", "..", "##"}));
    // The next drop starts in the next frame, from the cell it landed in.
    sim::UpdateMovingObjects(t.G, 20);
    EXPECT_EQ(Records(t), (std::vector<Started>{{sim::Drop, Boulder, 1, 2, 1, 3, 1}}));
    // No sound, since the cell below the landing is empty and the boulder goes on falling.
    EXPECT_TRUE(t.Services.Sounds.empty());
}

// One 1 ms frame takes the angle from π/2 down by 0.006, so the expectations put the centre at
// (40, 80) with radius 41. At π/2 that gives Y = 80 − 41 = 39. π/2 ÷ 0.006 ≈ 261.8, so the angle
// first passes 0 in the 262nd millisecond, which is when the roll lands.
TEST(UpdateMovingObjects, ARollFollowsAQuarterCircleOfRadius41AndLandsAfter262Ms) {
    TinyGame t{"O..", "O..", "#.@"};
    sim::UpdateMovingObjects(t.G, 1);
    const sim::MovingObject& m = t.Play.MovingObjects[1];
    const double angle = std::numbers::pi / 2 - 0.006;
    EXPECT_DOUBLE_EQ(m.Angle, angle);
    EXPECT_DOUBLE_EQ(m.X, 40 + 41 * std::cos(angle));
    EXPECT_DOUBLE_EQ(m.Y, 80 - 41 * std::sin(angle));
    EXPECT_LT(m.Y, 40) << "the roll starts one pixel above the resting position";
    for (int ms = 2; ms <= 261; ++ms) sim::UpdateMovingObjects(t.G, 1);
    ASSERT_EQ(t.Play.MovingCount, 1);
    EXPECT_DOUBLE_EQ(t.Play.MovingObjects[1].X, 80) << "across first";
    EXPECT_LT(t.Play.MovingObjects[1].Y, 80) << "down only once the angle has passed 0";
    sim::UpdateMovingObjects(t.G, 1);
    EXPECT_EQ(t.Play.MovingCount, 0);
    EXPECT_EQ(t.Code(2, 2), Boulder);
    EXPECT_EQ(t.Code(1, 1), Empty);
    // An infotron rolling left lands as an infotron.
    TinyGame l{".*", ".*", "#@"};
    RunUntilAtRest(l, 20);
    EXPECT_EQ(l.Code(2, 1), Infotron);
}

// The player stands under the cell a boulder drops into, off his column by dx pixels: he is hit only while
// the boulder covers the last 5 pixels of its drop, and only within one pixel of his column.
TEST(UpdateMovingObjects, AFallingBoulderHitsThePlayerOnlyAtTheEndAndOnlyInHisColumn) {
    // hit_frame counts 5 ms frames. The drop runs 40 pixels, one per frame, so the first hit comes
    // at frame 36 with 4 pixels still to go. An infotron hits like a boulder, a barrel never does,
    // and neither hits a player who is not vulnerable.
    struct Case {
        int dx;
        std::int32_t code;
        bool vulnerable;
        int hit_frame;  // 0: never
    } const cases[] = {
        {0, Boulder, true, 36}, {1, Boulder, true, 36},   {-1, Boulder, true, 36}, {2, Boulder, true, 0},
        {-2, Boulder, true, 0}, {0, Infotron, true, 36},  {0, ExplosiveBarrel, true, 0},
        {0, Boulder, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " code " << c.code << " vulnerable " << c.vulnerable);
        TinyGame t{".O.", "...", ".@.", "###"};
        t.Level.CellAt(1, 2).Code = c.code;
        t.Play.MurphyIntX += c.dx;
        t.Input.Vulnerable = c.vulnerable;
        int hit = 0;
        // 5 ms frames move a fall exactly one pixel.
        for (int frame = 1; frame <= 40 && hit == 0; ++frame) {
            sim::UpdateMovingObjects(t.G, 5);
            // The hit shows as the first explosion, centred on the player's cell (3,2) and costing
            // one life.
            if (t.Play.ExplosionCount > 0) hit = frame;
        }
        EXPECT_EQ(hit, c.hit_frame);
        if (c.hit_frame != 0) {
            EXPECT_EQ(t.Play.Lives, 2);
            EXPECT_EQ(t.Play.Explosions[1].Row, 3);
            EXPECT_EQ(t.Play.Explosions[1].Col, 2);
        }
    }
}

struct LandCase {
    const char* name;
    std::vector<std::string_view> rows;
    Push push;
    std::vector<std::string> after;  // when the first motions have landed
    std::vector<std::string> sounds;
};

// Sound names are compared exactly and in order. A barrel blows up on a solid landing after a drop
// or roll, but never after a slide or over an Occupied cell. A boulder's resting sound comes only
// when it stops on something other than Occupied after a drop or roll.
TEST(UpdateMovingObjects, LandingRules) {
    const std::vector<LandCase> cases = {
        {"a barrel explodes when a drop ends on something solid",
         {"K..", "...", "#.@"},
         {},
         {"...", "...", "#.@"},
         {"explozie"}},
        {"a barrel dropped onto the frame explodes too", {"K@", ".."}, {}, {"..", ".."}, {"explozie"}},
        {"not at the end of a slide", {"@K.", "###"}, {.right = true}, {"..K", "###"}, {}},
        {"nor over an Occupied cell", {"K@", ".#", "!#"}, {}, {".@", "K#", "!#"}, {}},
        {"a boulder landing on a crate sets it off and survives",
         {".O.", "...", ".C.", "@.."},
         {},
         {"...", ".O.", "...", "..."},
         {"picabomba", "explozie"}},
        {"an infotron landing on a barrel is destroyed", {"*@", ".#", "K#", "##"}, {}, {".@", ".#", ".#", "##"}, {"explozie"}},
        {"a roll onto a barrel sets it off", {"O..", "O.@", "#K#"}, {}, {"...", "OO.", "#.#"}, {"picabomba", "explozie"}},
        {"a slide onto a crate does not", {"@O.", "##C"}, {.right = true}, {"..O", "##C"}, {}},
        {"landing on a bomb sets nothing off", {"O@", ".#", "B#"}, {}, {".@", "O#", "B#"}, {"picabomba"}},
        {"a boulder coming to rest makes its sound once", {"O@", ".#", "##"}, {}, {".@", "O#", "##"}, {"picabomba"}},
        {"not when it drops on through", {"O@", "..", ".#"}, {}, {".@", "O.", ".#"}, {}},
        {"not when it rests on an Occupied cell", {"O@", ".#", "!#"}, {}, {".@", "O#", "!#"}, {}},
        {"not after a slide", {"@O.", "###"}, {.right = true}, {"..O", "###"}, {}},
        {"nor for an infotron", {"*@", ".#", "##"}, {}, {".@", "*#", "##"}, {}},
        {"a rolling boulder makes it", {"O..", "O.@", "###"}, {}, {"...", "OO.", "###"}, {"picabomba"}},
    };
    for (const LandCase& c : cases) {
        SCOPED_TRACE(c.name);
        TinyGame t = Make(c.rows);
        // '@' in the expected picture marks where the player stands; the grid holds Empty there.
        std::vector<std::string> after = c.after;
        for (std::string& row : after)
            for (char& ch : row)
                if (ch == '@') ch = '.';
        SetPush(t, c.push);
        RunUntilAtRest(t);
        EXPECT_EQ(t.Rows(), after);
        EXPECT_EQ(t.Services.Sounds, c.sounds);
    }
}

// After one frame the boulder is under way. Clearing its target and putting a BombItem into its
// source changes nothing: arrival writes the boulder into (2,1) and leaves the source empty.
TEST(UpdateMovingObjects, ArrivalWritesTheLandingCodeWhateverTheCellsHoldByThen) {
    TinyGame t{"O@", "..", "##"};
    sim::UpdateMovingObjects(t.G, 20);
    t.Level.CellAt(2, 1).Code = Empty;  // as if a blast had passed
    t.Level.CellAt(1, 1).Code = BombItem;
    RunUntilAtRest(t);
    EXPECT_EQ(t.Rows(), (std::vector<std::string>{"..", "O.", "##"}));
}

// The pocket's 'a' walls are broken by either kind of crush. An 'E' leaves empty cells, while an
// 'F' fills them with infotrons. The player at (5,5) is outside the blast, so lives stay at 3.
TEST(UpdateMovingObjects, CrushingEnemiesBlowsUpTheFirstKindAndTurnsTheSecondIntoInfotrons) {
    struct Case {
        char enemy;
        std::vector<std::string> after;
        std::int32_t lives;
    } const cases[] = {
        {'E', {"##.##", "#.O.#", "#...#", "#...#", "####."}, 3},
        {'F', {"##.##", "#*O*#", "#***#", "#***#", "####."}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy);
        // The pocket's walls are of a kind that blasts break, those around it of a kind that stands.
        const std::string pocket = std::string("#a") + c.enemy + "a#";
        TinyGame t{"##O##", "#a.a#", pocket, "#aaa#", "####@"};
        // Frame 4 of 20 ms brings the boulder within 25 pixels of the enemy's cell.
        for (int frame = 1; frame <= 3; ++frame) sim::UpdateMovingObjects(t.G, 20);
        EXPECT_EQ(t.Level.EnemyCount, 1);
        sim::UpdateMovingObjects(t.G, 20);
        // The crush happens in frame 4 and takes the enemy out of the list at once.
        EXPECT_EQ(t.Level.EnemyCount, 0);
        RunUntilAtRest(t);
        EXPECT_EQ(t.Rows(), c.after);
        EXPECT_EQ(t.Play.Lives, c.lives);
    }
}

TEST(UpdateMovingObjects, AnEnemyRemovedByACrushIsNotCrushedAgain) {
    // In list order: one far away, one beside the crushed cell, the crushed one and one sharing its cell.
    TinyGame t{"F.O..", ".....", ".FE..", "###.@"};
    ASSERT_EQ(t.Level.EnemyCount, 3);
    // A fourth record copies the crushed enemy, so two enemies share its cell. Only one explosion
    // may follow, and only the far enemy in row 1 may remain.
    t.Level.EnemyCount = 4;
    t.Level.Enemies[4] = t.Level.Enemies[3];
    t.Level.EnemyTurn[4] = 0;
    for (int frame = 0; frame < 10 && t.Play.ExplosionCount == 0; ++frame) sim::UpdateMovingObjects(t.G, 20);
    EXPECT_EQ(t.Play.ExplosionCount, 1);
    ASSERT_EQ(t.Level.EnemyCount, 1);
    EXPECT_EQ(t.Level.Enemies[1].Row, 1);
}

TEST(UpdateMovingObjects, WithAHundredThingsInMotionFurtherOnesWaitForAFreeRecord) {
    const std::string full(99, 'O'), free(99, '.');
    // Row 1 holds 99 boulders over an empty row 2, and the first boulder of row 3 has room below
    // it, which makes 100 drops. The boulders at (3,2) and (3,3) also have room below but find no
    // free record.
    TinyGame t{full, free, "OOO" + std::string(96, '.'), free + "", std::string(98, '.') + "@"};
    sim::UpdateMovingObjects(t.G, 20);
    EXPECT_EQ(t.Play.MovingCount, 100);
    // A source cell reads Occupied while its boulder is in motion. The two waiting boulders still
    // read Boulder.
    EXPECT_EQ(t.Code(3, 1), Occupied);
    EXPECT_EQ(t.Code(3, 2), Boulder);
    EXPECT_EQ(t.Code(3, 3), Boulder);
    // The first hundred land after 200 ms; the two left start as soon as records are free.
    for (int frame = 2; frame <= 10; ++frame) sim::UpdateMovingObjects(t.G, 20);
    EXPECT_EQ(t.Code(3, 2), Boulder);
    sim::UpdateMovingObjects(t.G, 20);
    // They start in the frame after the hundred landings (frame 11, at 220 ms), not in the landing
    // frame itself.
    EXPECT_EQ(t.Code(3, 2), Occupied);
    EXPECT_EQ(t.Code(3, 3), Occupied);
    EXPECT_LE(t.Play.MovingCount, 100);
}

}  // namespace
