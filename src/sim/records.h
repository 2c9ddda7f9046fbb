// The records of the lists of things in motion: moving objects, explosions and ticking bombs.
#pragma once

#include <cstdint>

#include "kit/one_based.h"

namespace sim {

// How a moving object travels. Values below 3 are the dropping motions.
enum MotionKind : std::int32_t { Drop = 0, ArcRight = 1, ArcLeft = 2, SlideRight = 4, SlideLeft = 5, SlideUp = 6 };

struct MovingObject {
    std::int32_t Picture = 0;  // tile-set picture while in motion; also decides the code it lands as
    double X = 0, Y = 0;       // top-left corner, world pixels
    double TargetX = 0, TargetY = 0;
    std::int32_t Motion = Drop;
    double FramePhase = 0;
    std::int32_t FrameCount = 1;  // 1 or 9
    std::int32_t TargetCol = 0, TargetRow = 0;
    std::int32_t SourceCol = 0, SourceRow = 0;
    double Angle = 0;       // arc rolls: radians, from pi/2
    std::int32_t ArcX = 0;  // arc rolls: x of the arc's centre
    bool LandSoundPlayed = false;
};

struct Explosion {
    std::int32_t DrawX = 0, DrawY = 0;  // world top-left of the 3 x 3 picture: 40 (Col - 1), 40 (Row - 1)
    std::int32_t Col = 0, Row = 0;      // the centre cell
    double Phase = 0;                   // grows 0.02 per ms; the explosion ends once it passes 10
    std::int64_t AgeMs = 0;             // the phase's clock, counted whole so that it ends after exactly 500 ms
};

struct TickingBomb {
    std::int32_t Col = 0, Row = 0;
    double Fuse = 0;  // in units of 50 ms: grows 0.02 per ms; the bomb goes off once it passes 20
    std::int64_t BurntMs = 0;  // the fuse's clock, counted whole so that it goes off after exactly 1000 ms
};

constexpr int kMaxMovingObjects = 100;
constexpr int kMaxExplosions = 1000;
constexpr int kMaxBombs = 100;

// Removes record k of a list of count records, closing the gap by moving the later ones down in order.
template <typename T, std::size_t N>
void RemoveRecord(kit::OneBased<T, N>& list, std::int32_t& count, std::int32_t k) {
    for (std::int32_t i = k; i < count; ++i) list[i] = list[i + 1];
    --count;
}

}  // namespace sim
