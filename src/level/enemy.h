// One roaming enemy; the records live in the level object.
#pragma once

#include <cstdint>

namespace level {

// Directions run counter-clockwise; a first-kind enemy facing d shows frame 2 (d - 1).
enum EnemyDir : std::int32_t { edNone = 0, edUp = 1, edLeft = 2, edDown = 3, edRight = 4 };
enum EnemyKind : std::int32_t { KindA = 1, KindB = 2 };

struct Enemy {
    double X = 0, Y = 0;  // top-left corner of its picture in world pixels
    std::int32_t Col = 0, Row = 0;
    std::int32_t Picture = 0;  // tile-set picture: 38 or 39
    std::int32_t Frame = 0;
    std::int32_t FrameCount = 0;
    std::int32_t Kind = KindA;
    std::int32_t MoveDir = edNone;
    double TargetX = 0, TargetY = 0;
    double Phase = 0;  // rotation phase in frames of a first-kind enemy
    std::int32_t Heading = edNone;
    std::int32_t PrevCol = 0, PrevRow = 0;
};

}  // namespace level
