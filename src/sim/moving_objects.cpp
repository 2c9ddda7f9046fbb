#include "sim/moving_objects.h"

#include <numbers>

#include "level/tile_code.h"
#include "sim/exact_trig.h"
#include "sim/enemy_walk.h"
#include "sim/explosions.h"

namespace sim {

namespace {

using namespace level;

constexpr double kRightAngle = std::numbers::pi / 2;
// One pixel more than a cell, so that a roll starts one pixel above the resting position. Deliberate.
constexpr double kArcRadius = 41;
constexpr double kArcRadiansPerMs = 0.006;  // a quarter turn in about 262 ms, whatever the speed setting

bool IsDropping(std::int32_t motion) { return motion < 3; }
bool IsBoulderPicture(std::int32_t picture) { return picture == Boulder || picture == BoulderRollingLeft; }
bool IsExplosive(std::int32_t code) { return code == ExplosiveCrate || code == ExplosiveBarrel; }
bool IsRoundTop(std::int32_t code) { return code == Boulder || code == Infotron; }
// Solid ground for landing: what lies below is neither free nor reserved by something in motion.
bool IsResting(std::int32_t code) { return code != Empty && code != Occupied; }

std::int32_t LandingCode(std::int32_t picture) {
    if (picture == InfotronRollingLeft) return Infotron;
    if (picture == BoulderRollingLeft) return Boulder;
    return picture;
}

struct Scan {
    Game& g;
    std::int32_t pc, pr;  // the player's cell

    bool PlayerAt(std::int32_t col, std::int32_t row) const { return pc == col && pr == row; }
    std::int32_t Code(std::int32_t row, std::int32_t col) const { return g.Level.CellAt(row, col).Code; }

    // Appends the record and reserves both cells. With all 100 records in use nothing starts: the thing stays at
    // rest and a later frame starts it once a record is free.
    void Start(std::int32_t row, std::int32_t col, std::int32_t target_row, std::int32_t target_col,
               MotionKind motion, std::int32_t picture, std::int32_t frame_count) {
        PlayState& p = g.Play;
        if (p.MovingCount >= kMaxMovingObjects) return;
        MovingObject& m = p.MovingObjects[++p.MovingCount];
        m.Picture = picture;
        m.X = kCellSize * col;
        m.Y = kCellSize * row;
        m.TargetX = kCellSize * target_col;
        m.TargetY = kCellSize * target_row;
        m.Motion = motion;
        m.FramePhase = 0;
        m.FrameCount = frame_count;
        m.TargetCol = target_col;
        m.TargetRow = target_row;
        m.SourceCol = col;
        m.SourceRow = row;
        m.Angle = motion == ArcRight || motion == ArcLeft ? kRightAngle : 0;
        m.ArcX = kCellSize * col;
        m.LandSoundPlayed = false;
        g.Level.CellAt(row, col).Code = Occupied;
        g.Level.CellAt(target_row, target_col).Code = Occupied;
    }

    // Falls: a thing with free space below falls unless the player stands below it or in its cell.
    void Falls(std::int32_t last_row) {
        for (std::int32_t r = 1; r <= last_row; ++r)
            for (std::int32_t c = 1; c <= g.Level.Width; ++c) {
                const std::int32_t code = Code(r, c);
                if (code != Boulder && code != Infotron && code != ExplosiveBarrel) continue;
                if (Code(r + 1, c) != Empty || PlayerAt(c, r + 1) || PlayerAt(c, r)) continue;
                Start(r, c, r + 1, c, Drop, code, 1);
            }
    }

    // Rolls off round things (boulders and infotrons on boulders and infotrons), to the side `side` (+1 right,
    // -1 left); the player blocks a roll by standing in its way or under it.
    void RollsOffRoundTops(std::int32_t last_row, std::int32_t side) {
        for (std::int32_t r = 1; r <= last_row; ++r)
            for (std::int32_t c = 1; c <= g.Level.Width; ++c) {
                const std::int32_t code = Code(r, c);
                if (!IsRoundTop(code) || !IsRoundTop(Code(r + 1, c))) continue;
                if (Code(r, c + side) != Empty || Code(r + 1, c + side) != Empty) continue;
                if (PlayerAt(c + side, r + 1) || PlayerAt(c + side, r) || PlayerAt(c, r) || PlayerAt(c, r + 1)) continue;
                if (side > 0) Start(r, c, r + 1, c + 1, ArcRight, code, 9);
                else Start(r, c, r + 1, c - 1, ArcLeft, code == Boulder ? BoulderRollingLeft : InfotronRollingLeft, 9);
            }
    }

    // The pushes. Each needs its push flag and the player right beside the pushed cell, so of the cells a
    // pass visits only the one beside the player can start: that cell is looked at directly instead of
    // scanning the grid. `last_row` is the last row the pass visits.
    std::int32_t PushedCode(std::int32_t row, std::int32_t col, std::int32_t last_row) const {
        if (row < 1 || row > last_row || col < 1 || col > g.Level.Width) return -1;
        return Code(row, col);
    }

    // Pushed over an edge, a boulder rolls down at once.
    void PushedOverEdge(std::int32_t last_row, std::int32_t side) {
        const bool pushing = side > 0 ? g.Play.PushRight : g.Play.PushLeft;
        if (!pushing) return;
        const std::int32_t r = pr, col = pc + side;
        if (PushedCode(r, col, last_row) != Boulder) return;
        if (Code(r, col + side) != Empty || Code(r + 1, col + side) != Empty) return;
        if (side > 0) Start(r, col, r + 1, col + 1, ArcRight, Boulder, 9);
        else Start(r, col, r + 1, col - 1, ArcLeft, BoulderRollingLeft, 9);
    }

    void PushedExplosiveSideways(std::int32_t side) {
        const bool pushing = side > 0 ? g.Play.PushRight : g.Play.PushLeft;
        if (!pushing) return;
        const std::int32_t r = pr, col = pc + side;
        const std::int32_t code = PushedCode(r, col, g.Level.Height);
        if (!IsExplosive(code) || Code(r, col + side) != Empty) return;
        Start(r, col, r, col + side, side > 0 ? SlideRight : SlideLeft, code, 1);
    }

    void PushedCrateVertically(std::int32_t step) {
        const bool pushing = step < 0 ? g.Play.PushUp : g.Play.PushDown;
        if (!pushing) return;
        const std::int32_t row = pr + step, c = pc;
        if (PushedCode(row, c, g.Level.Height) != ExplosiveCrate || Code(row + step, c) != Empty) return;
        Start(row, c, row + step, c, step < 0 ? SlideUp : Drop, ExplosiveCrate, 1);
    }

    void PushedBoulderSideways(std::int32_t side) {
        const bool pushing = side > 0 ? g.Play.PushRight : g.Play.PushLeft;
        if (!pushing) return;
        const std::int32_t r = pr, col = pc + side;
        if (PushedCode(r, col, g.Level.Height) != Boulder || Code(r, col + side) != Empty) return;
        if (side > 0) Start(r, col, r, col + 1, SlideRight, Boulder, 9);
        else Start(r, col, r, col - 1, SlideLeft, BoulderRollingLeft, 9);
    }
};

// Which of two candidates gets a free cell follows from this order: falls before pushes, pushes before rolls,
// rolls to the right before rolls to the left, and within a pass the upper row, then the left column, first.
void StartMotions(Game& g) {
    Scan s{g, g.Play.MurphyIntX / kCellSize, g.Play.MurphyIntY / kCellSize};
    const std::int32_t h = g.Level.Height;
    s.Falls(h - 1);
    s.PushedOverEdge(h - 1, +1);
    s.PushedOverEdge(h - 1, -1);
    s.PushedExplosiveSideways(+1);
    s.PushedExplosiveSideways(-1);
    s.PushedCrateVertically(-1);
    s.PushedCrateVertically(+1);
    s.PushedBoulderSideways(+1);
    s.PushedBoulderSideways(-1);
    s.RollsOffRoundTops(h - 1, +1);
    s.RollsOffRoundTops(h - 1, -1);
}

// A thing coming down onto an enemy crushes it: the first kind blows up, the second turns into infotrons.
void CrushEnemies(Game& g, const MovingObject& m) {
    tlevel& lv = g.Level;
    for (std::int32_t k = 1; k <= lv.EnemyCount;) {
        const Enemy& e = lv.Enemies[k];
        if (!(e.Y - 65 < m.Y && m.Y <= e.Y && e.Col == m.TargetCol)) {
            ++k;
            continue;
        }
        const EnemyWalk walk(lv);
        const std::int32_t col = e.Col, row = e.Row;
        if (e.Kind == KindA) AreaExplosion(g, col, row);
        else InfotronExplosion(g, col, row);
        k = walk.NextAfter(k, lv);
    }
}

void Advance(Game& g, MovingObject& m, std::int32_t dt) {
    const double speed = RuleSpeed(g);
    const double step = dt * speed / 1500;
    const bool arc = m.Motion == ArcRight || m.Motion == ArcLeft;
    if (arc) m.Angle -= kArcRadiansPerMs * dt;
    double nx = m.X, ny = m.Y;
    switch (m.Motion) {
        case Drop: ny = m.Y + step; break;
        case ArcRight:
            nx = m.ArcX + kArcRadius * ExactCos(m.Angle);
            ny = m.TargetY - kArcRadius * ExactSin(m.Angle);
            break;
        case ArcLeft:
            nx = m.ArcX - kArcRadius * ExactCos(m.Angle);
            ny = m.TargetY - kArcRadius * ExactSin(m.Angle);
            break;
        case SlideRight: nx = m.X + step; break;
        case SlideLeft: nx = m.X - step; break;
        case SlideUp: ny = m.Y - step; break;
        default: break;
    }
    m.FramePhase += dt * speed / (m.Picture == Boulder || m.Picture == ExplosiveCrate ? 14000 : 20000);

    // Stored clamped to the target; an arc reaches its target height only once its angle has come down to 0.
    switch (m.Motion) {
        case ArcRight: m.X = nx >= m.TargetX || m.Angle < 0 ? m.TargetX : nx; break;
        case ArcLeft: m.X = nx <= m.TargetX || m.Angle < 0 ? m.TargetX : nx; break;
        case SlideRight: m.X = nx >= m.TargetX ? m.TargetX : nx; break;
        case SlideLeft: m.X = nx <= m.TargetX ? m.TargetX : nx; break;
        case SlideUp: m.Y = ny <= m.TargetY ? m.TargetY : ny; break;
        default: break;
    }
    if (IsDropping(m.Motion)) m.Y = ny >= m.TargetY ? m.TargetY : ny;

    // The player is hit only by a boulder or infotron in the last 5 pixels of its way into the cell straight
    // above him, and only while he stands in that column to within one pixel.
    const PlayState& p = g.Play;
    if (p.MurphyIntY - 65 < m.Y && m.Y <= p.MurphyIntY && p.MurphyIntX - 21 <= m.X && m.X <= p.MurphyIntX - 19 &&
        !IsExplosive(m.Picture) && g.Input.Vulnerable && m.TargetCol == p.MurphyIntX / kCellSize)
        HitPlayerAt(g, m.TargetRow + 1, m.TargetCol);

    // A boulder about to come to rest on something makes its sound a little before it lands.
    if (IsBoulderPicture(m.Picture) && IsResting(g.Level.CellAt(m.TargetRow + 1, m.TargetCol).Code) &&
        m.TargetY - 5 < m.Y && m.Y < m.TargetY && !m.LandSoundPlayed) {
        g.Services.PlaySound("picabomba");
        m.LandSoundPlayed = true;
    }

    CrushEnemies(g, m);
}

void Land(Game& g, const MovingObject& m) {
    tlevel& lv = g.Level;
    lv.CellAt(m.SourceRow, m.SourceCol).Code = Empty;
    LevelCell& target = lv.CellAt(m.TargetRow, m.TargetCol);
    target.Code = LandingCode(m.Picture);
    target.PatternBase = 0;
    const std::int32_t below_row = m.TargetRow + 1;
    // Coming down onto an explosive sets it off; sliding against one does not.
    if (IsDropping(m.Motion) && IsExplosive(lv.CellAt(below_row, m.TargetCol).Code))
        AreaExplosion(g, m.TargetCol, below_row);
    // A barrel goes off at the end of a straight drop onto anything solid, not after a slide or a roll.
    if (target.Code == ExplosiveBarrel && IsResting(lv.CellAt(below_row, m.TargetCol).Code) && m.Motion == Drop)
        AreaExplosion(g, m.TargetCol, m.TargetRow);
    if (IsBoulderPicture(m.Picture) && IsResting(lv.CellAt(below_row, m.TargetCol).Code) && !m.LandSoundPlayed &&
        IsDropping(m.Motion))
        g.Services.PlaySound("picabomba");
}

}  // namespace

void UpdateMovingObjects(Game& g, std::int32_t dt) {
    StartMotions(g);
    PlayState& p = g.Play;
    for (std::int32_t i = 1; i <= p.MovingCount; ++i) Advance(g, p.MovingObjects[i], dt);
    // Landing never adds records, and removal moves the next record into place i.
    for (std::int32_t i = 1; i <= p.MovingCount;) {
        const MovingObject& m = p.MovingObjects[i];
        if (m.X == m.TargetX && m.Y == m.TargetY) {
            Land(g, m);
            RemoveRecord(p.MovingObjects, p.MovingCount, i);
        } else {
            ++i;
        }
    }
}

}  // namespace sim
