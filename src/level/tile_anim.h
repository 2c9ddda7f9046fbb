// How each tile code animates: frames of its picture and frames per second.
#pragma once

#include <cstdint>

#include "kit/one_based.h"
#include "level/speed_bounds.h"

namespace level {

struct TileAnimEntry {
    std::int32_t FrameCount = 0;  // 0: not animated
    std::int32_t Rate = 0;        // frames per second
};

class TileAnimTable {
public:
    static constexpr int kCodes = 1000;

    // Fills the table for a speed setting (pixels per second of the walking player, 200..400 as the game sets it;
    // any other value as the configuration may hold it).
    void Fill(std::int32_t speed);
    // The eating circuits animate in step with the player's walk, so their rate follows the speed setting:
    // (speed - 200) div 2 + 100 frames per second. Worked out again whenever the speed setting changes.
    void SetSpeed(std::int32_t speed);

    // Codes outside 1..1000 are not animated.
    TileAnimEntry Of(std::int32_t code) const { return code >= 1 && code <= kCodes ? table_[code] : TileAnimEntry{}; }
    std::int32_t FrameCount(std::int32_t code) const { return Of(code).FrameCount; }
    std::int32_t Rate(std::int32_t code) const { return Of(code).Rate; }

private:
    kit::OneBased<TileAnimEntry, kCodes> table_;
};

// At least 1 frame per second for any speed a file may hold, so an eaten circuit always ends.
constexpr std::int32_t EatingRateForSpeed(std::int32_t speed) { return (UsableSpeed(speed) - 200) / 2 + 100; }

}  // namespace level
