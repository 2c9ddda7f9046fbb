/*
 * Builds the animation table for every tile code. Fill resets all codes to not animated, sets the
 * fixed ranges, then calls SetSpeed. SetSpeed may be called again alone whenever the speed setting
 * changes.
 */
#include "level/tile_anim.h"

#include "level/tile_code.h"

namespace level {

void TileAnimTable::Fill(std::int32_t speed) {
    table_.Fill(TileAnimEntry{});
    auto set = [this](std::int32_t first, std::int32_t last, std::int32_t frames, std::int32_t rate) {
        for (std::int32_t c = first; c <= last; ++c) table_[c] = TileAnimEntry{frames, rate};
    };
    set(PortRight, PortUp, 4, 10);
    set(Zapper, Zapper, 8, 10);
    set(FanLeft, FanRight, 11, 50);
    set(AnimatedDecor, AnimatedDecor, 10, 50);
    set(EatingCircuitA, EatingCircuitLast, 20, 0);
    // Without this the eating circuits keep the rate 0 set above; speed 300 gives (300 - 200) / 2
    // + 100 = 150.
    SetSpeed(speed);
}

void TileAnimTable::SetSpeed(std::int32_t speed) {
    for (std::int32_t c = EatingCircuitA; c <= EatingCircuitLast; ++c) table_[c].Rate = EatingRateForSpeed(speed);
}

}  // namespace level
