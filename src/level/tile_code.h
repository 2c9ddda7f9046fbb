// The tile codes: the vocabulary every play rule and the renderer share. Item k of a tile set is code k's picture.
#pragma once

#include <cstdint>

namespace level {

enum TileCode : std::int32_t {
    Backdrop = 0,  // item 0 of a tile set is the play field's backdrop; as a cell code it has no behaviour
    FrameTopLeft = 1,
    FrameTopRight = 2,
    FrameHorizontal = 3,
    FrameVertical = 4,
    FrameBottomLeft = 5,
    FrameBottomRight = 6,
    CircuitSnapped = 7,
    InfotronSnapped = 8,
    InfotronRollingLeft = 9,
    BoulderRollingLeft = 10,
    Occupied = 11,
    Infotron = 12,
    LifeItem = 13,
    SoftGround = 14,
    Empty = 15,
    CircuitA = 16,
    CircuitB = 17,
    CircuitC = 18,
    BombItem = 19,
    Boulder = 20,
    ExplosiveCrate = 21,
    ExplosiveBarrel = 22,
    RepellerRight = 23,
    RepellerUp = 24,
    RepellerDown = 25,
    RepellerLeft = 26,
    EnemyStartA = 38,
    EnemyStartB = 39,
    PortRight = 49,
    PortDown = 50,
    PortLeft = 51,
    PortUp = 52,
    Detonator = 53,
    DetonatorOnce = 54,
    DetonatorUsed = 55,
    Exit = 63,
    Zapper = 65,
    FanLeft = 66,
    FanRight = 67,
    AnimatedDecor = 68,
    // Circuits being eaten, each kind in the order right, left, up, down.
    EatingCircuitA = 70,
    EatingCircuitB = 74,
    EatingCircuitC = 78,
    EatingCircuitLast = 81,
};

// Walls: 27..37 break in a blast, 40..48, 56..62, 64 and 69 do not. They have no behaviour of their own.
constexpr std::int32_t kFirstBreakableWall = 27;
constexpr std::int32_t kLastBreakableWall = 37;

// The level-file markers that become enemies at level start; a level holds at most kMaxEnemies of them.
constexpr bool IsEnemyMarker(std::int32_t code) { return code == EnemyStartA || code == EnemyStartB; }

// Whether a cell of this code is left standing by a blast; every other code below 39 becomes Empty.
constexpr bool SurvivesBlast(std::int32_t code) {
    return (code >= FrameTopLeft && code <= FrameBottomRight) || code == Boulder || code >= EnemyStartB;
}

}  // namespace level
