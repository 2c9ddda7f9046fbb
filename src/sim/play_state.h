// The state of the level being played that the whole game shares: counters, the player's position and move, the
// hit state, the endings, and the lists of things in motion.
#pragma once

#include <cstdint>

#include "kit/one_based.h"
#include "sim/records.h"

namespace sim {

// How a level counts as ended.
enum LevelOutcome : std::int32_t { ResultMadeIt = 1, ResultKilled = 2, ResultAborted = 3 };

// What the player is doing.
enum MoveStateCode : std::int32_t {
    mvIdle = 0,
    mvUp = 1,
    mvDown = 2,
    mvLeft = 3,
    mvRight = 4,
    mvPushRight = 5,
    mvPushLeft = 6,
    mvSnap = 7,  // standing still while the cell (SnapCol, SnapRow) is taken
    mvPushUp = 8,
    mvPushDown = 9,
};

// The direction read from the keys, in the order of MoveState 1..4.
enum KeyDirection : std::int32_t { dirNone = 0, dirUp = 1, dirDown = 2, dirLeft = 3, dirRight = 4 };

struct PlayState {
    bool Paused = false;
    std::int32_t LevelResult = ResultKilled;
    std::int32_t Lives = 3;
    std::int32_t InfotronsNeeded = 0;
    std::int32_t InfotronsTaken = 0;
    std::int32_t BombsCarried = 0;
    double PlayTime = 0;  // unpaused milliseconds of the level

    // The player.
    double MurphyX = 0, MurphyY = 0;  // centre, world pixels
    std::int32_t MurphyIntX = 0, MurphyIntY = 0;  // trunc of the centre, written at the end of every move step
    std::int32_t MoveState = mvIdle;
    double MurphyTargetX = 0, MurphyTargetY = 0;  // where the move under way ends
    std::int32_t SnapCol = 0, SnapRow = 0;  // the cell being taken without moving
    std::int32_t IdleTime = 0;              // ms standing since the last move or idle animation
    bool Idling = false;
    std::int32_t IdleAnimTime = 0;  // ms the idle animation has run
    std::int32_t IdleRoll = 0;      // the last draw 0..99 for starting the idle animation
    // Set only during the frame in which the player starts a push; the moving objects read them later that frame.
    bool PushRight = false, PushLeft = false, PushUp = false, PushDown = false;

    // The hit state: a hit freezes the player for just over 100 ms; the guard keeps one blast from costing
    // several lives.
    bool PlayerHit = false;
    std::int32_t HitTimer = 0;  // ms since the last hit
    bool HitGuard = false;

    // The endings: each runs a delay with play going on, then the level-end screen follows.
    bool Exiting = false;
    std::int32_t ExitTime = 0;
    bool Dying = false;
    std::int32_t DyingTime = 0;
    bool Aborting = false;
    std::int32_t AbortTime = 0;
    std::int32_t LevelEndTime = 0;  // ms the level-end screen has been shown; 0 outside it

    kit::OneBased<MovingObject, kMaxMovingObjects> MovingObjects;
    std::int32_t MovingCount = 0;
    kit::OneBased<Explosion, kMaxExplosions> Explosions;
    std::int32_t ExplosionCount = 0;
    kit::OneBased<TickingBomb, kMaxBombs> Bombs;
    std::int32_t BombCount = 0;
};

}  // namespace sim
