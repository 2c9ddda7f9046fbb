// The state of the level being played that the whole game shares: counters, the player's position, the outcome.
#pragma once

#include <cstdint>

#include "kit/one_based.h"
#include "sim/records.h"

namespace sim {

// How a level counts as ended.
enum LevelOutcome : std::int32_t { ResultMadeIt = 1, ResultKilled = 2, ResultAborted = 3 };

struct PlayState {
    bool Paused = false;
    std::int32_t LevelResult = ResultKilled;
    std::int32_t Lives = 3;
    std::int32_t InfotronsNeeded = 0;
    std::int32_t InfotronsTaken = 0;
    std::int32_t BombsCarried = 0;
    double PlayTime = 0;  // unpaused milliseconds of the level
    double MurphyX = 0, MurphyY = 0;  // the player's centre in world pixels
    std::int32_t MurphyIntX = 0, MurphyIntY = 0;
    std::int32_t MoveState = 0;
    bool PlayerHit = false;
    bool HitGuard = false;
    bool Exiting = false;
    bool Dying = false;
    bool Aborting = false;
    kit::OneBased<MovingObject, kMaxMovingObjects> MovingObjects;
    std::int32_t MovingCount = 0;
    kit::OneBased<Explosion, kMaxExplosions> Explosions;
    std::int32_t ExplosionCount = 0;
    kit::OneBased<TickingBomb, kMaxBombs> Bombs;
    std::int32_t BombCount = 0;
};

}  // namespace sim
