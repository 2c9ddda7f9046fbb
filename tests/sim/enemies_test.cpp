#include "sim/enemies.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sim/tiny_game.h"

namespace {

using namespace level;
using testing_support::TinyGame;

// 25 ms frames at the default speed of 300: a rotating enemy turns 0.375 frames and a walking one goes 7.5
// pixels per frame, both exact in binary, so a move of one cell takes 6 frames after the frame of deciding.
constexpr std::int32_t kDt = 25;

TinyGame Make(const std::vector<std::string_view>& rows) {
    switch (rows.size()) {
        case 1: return TinyGame{rows[0]};
        case 2: return TinyGame{rows[0], rows[1]};
        default: return TinyGame{rows[0], rows[1], rows[2]};
    }
}

// A new enemy has no heading. The first kind spins counter-clockwise from facing up and leaves the first free
// way it faces; the second tries up, left, down and right at once.
TEST(UpdateEnemies, ANewEnemyLeavesByTheFirstFreeWay) {
    struct Case {
        std::vector<std::string_view> rows;
        std::int32_t dir;
        int frame_a;  // the frame in which the first kind sets off
    } const cases[] = {
        {{"#.#", "#E#", "###"}, edUp, 1},    {{"###", ".E#", "###"}, edLeft, 6},
        {{"###", "#E#", "#.#"}, edDown, 11}, {{"###", "#E.", "###"}, edRight, 16},
        {{"#.#", "#E.", "###"}, edUp, 1},    {{"###", ".E.", "#.#"}, edLeft, 6},
    };
    for (const Case& c : cases) {
        for (const char kind : {'E', 'F'}) {
            SCOPED_TRACE(testing::Message() << c.rows[0] << "/" << c.rows[1] << "/" << c.rows[2] << " " << kind);
            std::vector<std::string_view> rows = c.rows;
            std::string middle(rows[1]);
            middle[1] = kind;
            rows[1] = middle;
            TinyGame t = Make(rows);
            const Enemy& e = t.Level.Enemies[1];
            int frame = 0;
            while (e.MoveDir == edNone && frame < 40) {
                sim::UpdateEnemies(t.G, kDt);
                ++frame;
            }
            EXPECT_EQ(e.MoveDir, c.dir);
            EXPECT_EQ(frame, kind == 'E' ? c.frame_a : 1);
            EXPECT_EQ(e.Frame, kind == 'E' ? 2 * (c.dir - 1) : 0);
            EXPECT_EQ(t.Level.EnemyTurn[1], 0);
            EXPECT_DOUBLE_EQ(e.X, 80) << "deciding is a frame of standing still";
            EXPECT_EQ(t.Code(2, 2), Occupied);
        }
    }
}

TEST(UpdateEnemies, AFirstKindEnemyInAClosedPocketSpinsOnTheSpot) {
    TinyGame t{"###", "#E#", "###"};
    const Enemy& e = t.Level.Enemies[1];
    bool seen[8] = {};
    for (int frame = 0; frame < 100; ++frame) {
        sim::UpdateEnemies(t.G, kDt);
        ASSERT_GE(e.Frame, 0);
        ASSERT_LT(e.Frame, 8);
        seen[e.Frame] = true;
        EXPECT_EQ(e.MoveDir, edNone);
    }
    for (int f = 0; f < 8; ++f) EXPECT_TRUE(seen[f]) << "frame " << f;
    EXPECT_DOUBLE_EQ(e.X, 80);
    EXPECT_DOUBLE_EQ(e.Y, 80);
    // The second kind just stands.
    TinyGame b{"###", "#F#", "###"};
    for (int frame = 0; frame < 20; ++frame) sim::UpdateEnemies(b.G, kDt);
    EXPECT_EQ(b.Level.Enemies[1].MoveDir, edNone);
    EXPECT_EQ(b.Level.Enemies[1].Frame, 0);
}

// A standing enemy with a heading follows walls: round the end of a wall beside it, aside when blocked, else
// straight on; a left turn rotates counter-clockwise (+1), a right turn clockwise (-1).
TEST(UpdateEnemies, WallFollowing) {
    struct Case {
        const char* name;
        std::vector<std::string_view> rows;  // the enemy in the middle
        std::int32_t heading, dir, turn;
    } const cases[] = {
        {"heading right, a floor ends: down", {"...", ".E.", "#.."}, edRight, edDown, -1},
        {"heading right, a ceiling ends: up", {"#..", ".E.", "..."}, edRight, edUp, +1},
        {"heading up, a left wall ends: left", {"...", ".E.", "#.."}, edUp, edLeft, +1},
        {"heading up, a right wall ends: right", {"...", ".E.", "..#"}, edUp, edRight, -1},
        {"heading left, a floor ends: down", {"...", ".E.", "..#"}, edLeft, edDown, +1},
        {"heading down, a left wall ends: left", {"#..", ".E.", "..."}, edDown, edLeft, -1},
        {"heading down, a right wall ends: right", {"..#", ".E.", "..."}, edDown, edRight, +1},
        {"in the open: straight on", {"...", ".E.", "..."}, edRight, edRight, 0},
        {"in a corridor: straight on", {"###", ".E.", "###"}, edRight, edRight, 0},
        {"blocked ahead: aside to the one free side", {"...", ".E#", "###"}, edRight, edUp, +1},
        {"the second kind turns the same way", {"...", ".F.", "#.."}, edRight, edDown, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TinyGame t = Make(c.rows);
        Enemy& e = t.Level.Enemies[1];
        e.Heading = c.heading;
        e.Phase = 2 * (c.heading - 1);
        e.Frame = e.Kind == KindA ? 2 * (c.heading - 1) : 0;
        sim::UpdateEnemies(t.G, kDt);
        EXPECT_EQ(e.MoveDir, c.dir);
        EXPECT_EQ(t.Level.EnemyTurn[1], c.turn);
    }
}

TEST(UpdateEnemies, AtAJunctionBlockingTheWayEitherTurnIsTakenWithAnEvenChance) {
    int lefts = 0, rights = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        TinyGame t{"###", ".E.", "#.#"};
        t.Random.Seed(seed);
        t.Level.Enemies[1].Heading = edUp;
        sim::UpdateEnemies(t.G, kDt);
        const std::int32_t dir = t.Level.Enemies[1].MoveDir;
        ASSERT_TRUE(dir == edLeft || dir == edRight);
        EXPECT_EQ(t.Level.EnemyTurn[1], dir == edLeft ? +1 : -1);
        (dir == edLeft ? lefts : rights) += 1;
    }
    EXPECT_GT(lefts, 5);
    EXPECT_GT(rights, 5);
}

// A first-kind enemy rotates before it sets off: its turn ends in the frame that shows the new direction, and
// it moves in that same frame. The second kind sets off in the frame after deciding.
TEST(UpdateEnemies, ATurnRotatesUntilTheFrameFacingTheMove) {
    struct Case {
        char kind;
        std::vector<std::string_view> rows;
        std::int32_t dir;
        std::vector<int> frames;  // Frame shown after each frame from the one after deciding, up to the first step
    } const cases[] = {
        {'E', {"...", ".E.", "#.."}, edLeft, {0, 0, 1, 1, 1, 2}},
        {'E', {"...", ".E.", "..#"}, edRight, {7, 7, 6}},
        {'F', {"...", ".F.", "#.."}, edLeft, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        TinyGame t = Make(c.rows);
        Enemy& e = t.Level.Enemies[1];
        e.Heading = edUp;
        sim::UpdateEnemies(t.G, kDt);
        ASSERT_EQ(e.MoveDir, c.dir);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            sim::UpdateEnemies(t.G, kDt);
            EXPECT_EQ(e.Frame, c.frames[i]) << "frame " << i;
            const bool last = i + 1 == c.frames.size();
            EXPECT_EQ(t.Level.EnemyTurn[1] == 0, last) << "frame " << i;
            EXPECT_EQ(e.X != 80, last) << "frame " << i;
        }
        EXPECT_DOUBLE_EQ(e.X, c.dir == edLeft ? 72.5 : 87.5);
    }
}

// A move of one cell at walking speed: the start cell stays reserved until arrival and the target is not
// reserved; moving right or down the enemy keeps its start cell as its own, moving left or up it has the new
// one from its first step.
TEST(UpdateEnemies, MovesAtWalkingSpeedAndArrives) {
    struct Case {
        std::vector<std::string_view> rows;
        std::int32_t dir;
        std::int32_t from_row, from_col, to_row, to_col;
        std::int32_t col_while_moving, row_while_moving;
    } const cases[] = {
        {{"#####", "F....", "#####"}, edRight, 2, 1, 2, 2, 1, 2},
        {{"#####", "....F", "#####"}, edLeft, 2, 5, 2, 4, 4, 2},
        {{"#.#", "#F#", "###"}, edUp, 2, 2, 1, 2, 2, 1},
        {{"###", "#F#", "#.#"}, edDown, 2, 2, 3, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        TinyGame t = Make(c.rows);
        t.PlaceAt(0, 0);
        const Enemy& e = t.Level.Enemies[1];
        sim::UpdateEnemies(t.G, kDt);  // deciding
        ASSERT_EQ(e.MoveDir, c.dir);
        for (int frame = 1; frame <= 5; ++frame) {
            sim::UpdateEnemies(t.G, kDt);
            EXPECT_EQ(e.Col, c.col_while_moving);
            EXPECT_EQ(e.Row, c.row_while_moving);
            EXPECT_EQ(t.Code(c.from_row, c.from_col), Occupied);
            EXPECT_EQ(t.Code(c.to_row, c.to_col), Empty);
        }
        EXPECT_EQ(e.MoveDir, c.dir) << "37.5 pixels gone";
        sim::UpdateEnemies(t.G, kDt);
        EXPECT_EQ(e.MoveDir, edNone);
        EXPECT_DOUBLE_EQ(e.X, 40.0 * c.to_col);
        EXPECT_DOUBLE_EQ(e.Y, 40.0 * c.to_row);
        EXPECT_EQ(e.Col, c.to_col);
        EXPECT_EQ(e.Row, c.to_row);
        EXPECT_EQ(e.Heading, c.dir);
        EXPECT_EQ(t.Code(c.from_row, c.from_col), Empty);
        EXPECT_EQ(t.Code(c.to_row, c.to_col), Occupied);
    }
}

// An enemy walking into the player's cell blows up with him; an invincible player lets it pass, and while the
// hit guard holds it passes too, until the guard clears with the enemy still in his cell.
TEST(UpdateEnemies, AnEnemyInThePlayersCellBlowsUpWithHimUnlessHeIsInvincible) {
    for (const bool vulnerable : {true, false}) {
        SCOPED_TRACE(vulnerable);
        TinyGame t{"F.@...."};
        t.Input.Vulnerable = vulnerable;
        for (int frame = 0; frame < 40; ++frame) sim::UpdateEnemies(t.G, kDt);
        EXPECT_EQ(t.Play.ExplosionCount, vulnerable ? 1 : 0);
        EXPECT_EQ(t.Level.EnemyCount, vulnerable ? 0 : 1);
        EXPECT_EQ(t.Play.Lives, vulnerable ? 2 : 3);
        if (vulnerable) {
            EXPECT_EQ(t.Play.Explosions[1].Col, 3);
            EXPECT_EQ(t.Play.Explosions[1].Row, 1);
        } else {
            EXPECT_GT(t.Level.Enemies[1].Col, 4) << "it went on past him";
        }
    }

    TinyGame t{"F.@...."};
    t.Play.HitGuard = true;
    const Enemy& e = t.Level.Enemies[1];
    for (int frame = 0; frame < 40 && !(e.Col == 3 && e.MoveDir == edRight); ++frame) sim::UpdateEnemies(t.G, kDt);
    ASSERT_EQ(e.Col, 3);
    EXPECT_EQ(t.Play.ExplosionCount, 0);
    t.Play.HitGuard = false;
    sim::UpdateEnemies(t.G, kDt);
    EXPECT_EQ(t.Play.ExplosionCount, 1);
    EXPECT_EQ(t.Level.EnemyCount, 0);
}

TEST(UpdateEnemies, EachEnemyLeftIsVisitedOnceWhenABlastRemovesEarlierOnes) {
    // Enemy 1 stands beside the player's cell, enemy 2 walks into it from the right, enemy 3 walks far away.
    TinyGame t{"..F......", "...@F..F."};
    ASSERT_EQ(t.Level.EnemyCount, 3);
    Enemy& walker = t.Level.Enemies[2];
    walker.MoveDir = edLeft;
    walker.TargetX = walker.X - 40;
    walker.PrevCol = walker.Col;
    walker.PrevRow = walker.Row;
    Enemy& far = t.Level.Enemies[3];
    far.MoveDir = edRight;
    far.TargetX = far.X + 40;
    far.PrevCol = far.Col;
    far.PrevRow = far.Row;
    sim::UpdateEnemies(t.G, kDt);
    EXPECT_EQ(t.Play.ExplosionCount, 1);
    ASSERT_EQ(t.Level.EnemyCount, 1);
    EXPECT_DOUBLE_EQ(t.Level.Enemies[1].X, 8 * 40 + 7.5);
}

TEST(RemoveEnemy, MovesTheLaterEnemiesAndTheirTurnsDown) {
    TinyGame t{"EFE"};
    t.Level.EnemyTurn[2] = -1;
    t.Level.EnemyTurn[3] = +1;
    sim::RemoveEnemy(t.Level, 1);
    ASSERT_EQ(t.Level.EnemyCount, 2);
    EXPECT_EQ(t.Level.Enemies[1].Kind, KindB);
    EXPECT_EQ(t.Level.EnemyTurn[1], -1);
    EXPECT_EQ(t.Level.Enemies[2].Col, 3);
    EXPECT_EQ(t.Level.EnemyTurn[2], +1);
}

}  // namespace
