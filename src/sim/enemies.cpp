#include "sim/enemies.h"

#include "level/tile_code.h"
#include "sim/enemy_walk.h"
#include "sim/explosions.h"

namespace sim {

namespace {

using namespace level;

struct Step {
    std::int32_t dr, dc;
};

// Indexed by EnemyDir: up, left, down, right.
constexpr Step kStep[5] = {{0, 0}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}};

// The directions run counter-clockwise, so a left turn is the next one and a right turn the one before.
constexpr std::int32_t LeftOf(std::int32_t d) { return d % 4 + 1; }
constexpr std::int32_t RightOf(std::int32_t d) { return (d + 2) % 4 + 1; }
// A first-kind enemy facing d shows this frame.
constexpr std::int32_t FrameFacing(std::int32_t d) { return 2 * (d - 1); }

bool Free(const tlevel& lv, std::int32_t row, std::int32_t col) { return lv.CellAt(row, col).Code == Empty; }

bool FreeToward(const tlevel& lv, const Enemy& e, std::int32_t d) {
    return Free(lv, e.Row + kStep[d].dr, e.Col + kStep[d].dc);
}

// A turn to side s is taken where the side is free, unless the way ahead is free too and the wall on that
// side goes on (the cell diagonally behind on that side is free as well): the enemy goes round the end of a
// wall, or aside when it is blocked, but does not leave a wall it is following for an open side.
bool TurnTaken(const tlevel& lv, const Enemy& e, std::int32_t heading, std::int32_t side) {
    if (!FreeToward(lv, e, side)) return false;
    const bool behind_free =
        Free(lv, e.Row + kStep[side].dr - kStep[heading].dr, e.Col + kStep[side].dc - kStep[heading].dc);
    return !(behind_free && FreeToward(lv, e, heading));
}

// The phase wraps within the frame count; a phase of exactly a whole turn faces the same way as 0 and shows
// frame 0, so that the frame drawn stays within the picture's frames.
void WrapAndShow(Enemy& e) {
    if (e.FrameCount <= 0) return;
    if (e.Phase > e.FrameCount) e.Phase -= e.FrameCount;
    if (e.Phase < 0) e.Phase += e.FrameCount;
    e.Frame = static_cast<std::int32_t>(e.Phase) % e.FrameCount;
}

void StartMove(Enemy& e, std::int32_t d) {
    e.MoveDir = d;
    switch (d) {
        case edUp: e.TargetY = e.Y - kCellSize; break;
        case edLeft: e.TargetX = e.X - kCellSize; break;
        case edDown: e.TargetY = e.Y + kCellSize; break;
        case edRight: e.TargetX = e.X + kCellSize; break;
        default: break;
    }
}

// A standing enemy picks its next move; it does not move in this frame.
void Decide(Game& g, Enemy& e, std::int32_t& turn, double frames) {
    const tlevel& lv = g.Level;
    std::int32_t dir = edNone;
    const std::int32_t d = e.Heading;
    if (d != edNone) {
        // Where both turns are possible, either is taken with an even chance.
        const bool left_first = g.Random.Below(2) == 0;
        for (const std::int32_t side : {left_first ? LeftOf(d) : RightOf(d), left_first ? RightOf(d) : LeftOf(d)}) {
            if (dir == edNone && TurnTaken(lv, e, d, side)) {
                dir = side;
                turn = side == LeftOf(d) ? +1 : -1;
            }
        }
        if (dir == edNone && FreeToward(lv, e, d)) {
            dir = d;
            turn = 0;
        }
    }
    if (dir == edNone && e.Kind == KindA) {
        // With no wall to follow it spins counter-clockwise and leaves the first free way it faces.
        turn = 0;
        e.Phase += frames;
        WrapAndShow(e);
        if (e.Frame % 2 == 0) {
            const std::int32_t facing = e.Frame / 2 + 1;
            if (FreeToward(lv, e, facing)) dir = facing;
        }
    }
    if (dir == edNone && e.Kind == KindB) {
        for (const std::int32_t way : {edUp, edLeft, edDown, edRight}) {
            if (FreeToward(lv, e, way)) {
                dir = way;
                break;
            }
        }
    }
    if (dir == edNone) return;
    StartMove(e, dir);
    e.PrevCol = e.Col;
    e.PrevRow = e.Row;
    g.Level.CellAt(e.Row, e.Col).Code = Occupied;
}

// Moves a step at walking speed; on arrival the start cell is freed and the arrival cell reserved.
void Walk(Game& g, Enemy& e, double pixels) {
    e.Heading = e.MoveDir;
    bool arrived = false;
    switch (e.MoveDir) {
        case edUp:
            e.Y -= pixels;
            arrived = e.Y < e.TargetY;
            break;
        case edLeft:
            e.X -= pixels;
            arrived = e.X < e.TargetX;
            break;
        case edDown:
            e.Y += pixels;
            arrived = e.Y > e.TargetY;
            break;
        case edRight:
            e.X += pixels;
            arrived = e.X > e.TargetX;
            break;
        default: break;
    }
    if (!arrived) return;
    const bool vertical = e.MoveDir == edUp || e.MoveDir == edDown;
    if (vertical) e.Y = e.TargetY;
    else e.X = e.TargetX;
    e.MoveDir = edNone;
    tlevel& lv = g.Level;
    lv.CellAt(e.PrevRow, e.PrevCol).Code = Empty;
    if (vertical) lv.CellAt(static_cast<std::int32_t>(e.TargetY) / kCellSize, e.Col).Code = Occupied;
    else lv.CellAt(e.Row, static_cast<std::int32_t>(e.TargetX) / kCellSize).Code = Occupied;
}

}  // namespace

void UpdateEnemies(Game& g, std::int32_t dt) {
    tlevel& lv = g.Level;
    const double speed = RuleSpeed(g);
    const double frames = dt * speed / 20000;  // a quarter turn takes as long as a move of one cell
    const double pixels = dt * speed / 1000;   // the player's walking speed
    // EnemyTurn has room for 100, so a level holds no more; level start keeps to that.
    for (std::int32_t k = 1; k <= lv.EnemyCount && k <= kMaxEnemies;) {
        Enemy& e = lv.Enemies[k];
        std::int32_t& turn = lv.EnemyTurn[k];
        if (e.Kind == KindA && turn != 0) {
            e.Phase += turn * frames;
            WrapAndShow(e);
            if (e.Frame == FrameFacing(e.MoveDir)) turn = 0;
        }
        // The second kind turns without rotating.
        if (e.Kind == KindB) turn = 0;
        if (e.MoveDir == edNone) {
            Decide(g, e, turn, frames);
            ++k;
            continue;
        }
        if (turn == 0) Walk(g, e, pixels);
        e.Col = static_cast<std::int32_t>(e.X) / kCellSize;
        e.Row = static_cast<std::int32_t>(e.Y) / kCellSize;
        const PlayState& p = g.Play;
        if (e.Col == p.MurphyIntX / kCellSize && e.Row == p.MurphyIntY / kCellSize && g.Input.Vulnerable) {
            // The blast takes this enemy and any others in its block, unless the hit guard holds.
            const EnemyWalk walk(lv);
            HitPlayerAt(g, e.Row, e.Col);
            k = walk.NextAfter(k, lv);
            continue;
        }
        ++k;
    }
}

void RemoveEnemy(level::tlevel& lv, std::int32_t k) {
    for (std::int32_t i = k; i < lv.EnemyCount; ++i) {
        lv.Enemies[i] = lv.Enemies[i + 1];
        lv.EnemyTurn[i] = lv.EnemyTurn[i + 1];
    }
    --lv.EnemyCount;
}

}  // namespace sim
