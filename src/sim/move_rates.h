// How fast the player's moves run: the pixels (or, for taking a cell without moving, the phase) a move covers in
// one frame at a Speed setting, and the step that carries a move to its end. The move step plays by these, and
// the level tool counts a route's frames by them, so a written route and the game agree to the frame.
#pragma once

#include <algorithm>
#include <cstdint>

#include "level/level.h"

namespace sim {

// A speed setting read from a hand-edited file may be tiny or negative; a move must still end on its target, so
// no move runs slower than this (pixels per ms). Speeds the game can set (200..400) never come near it.
constexpr double kSlowestMove = 0.01;

constexpr double MoveRate(double pixels_per_ms) { return std::max(pixels_per_ms, kSlowestMove); }

// Per frame of `ms` at Speed S: a walk covers S pixels a second; a push right, up or down two thirds of that; a
// push left S - 100 (the same as the others at the default 300, faster above it).
constexpr double WalkStep(double S, std::int32_t ms) { return MoveRate(S / 1000) * ms; }
constexpr double PushStep(double S, std::int32_t ms) { return MoveRate(S / 1500) * ms; }
constexpr double PushLeftStep(double S, std::int32_t ms) { return MoveRate((S - 100) / 1000) * ms; }
// The taken cell's phase grows by this each frame; the cell empties once it passes kSnapEndPhase.
constexpr double SnapStep(double S, std::int32_t ms) { return MoveRate(S / 6000) * ms; }
constexpr double kSnapEndPhase = 4;

// The centre of the cell that holds a coordinate along one axis.
constexpr double CentreOf(double coordinate) {
    return static_cast<double>(static_cast<std::int32_t>(coordinate) / level::kCellSize * level::kCellSize + 20);
}

// Moves one coordinate towards its target by `distance` (negative: towards smaller values); on reaching or
// passing the target the move ends on the target cell's centre. Returns whether the move ended.
constexpr bool Advance(double& coordinate, double target, double distance) {
    const double next = coordinate + distance;
    const bool ended = distance < 0 ? next <= target : next >= target;
    coordinate = ended ? CentreOf(target) : next;
    return ended;
}

}  // namespace sim
