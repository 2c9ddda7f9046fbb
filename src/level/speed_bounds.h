// The speed setting as the rules and the tile animations use it: the pixels per second of the walking player.
// A value from a hand-edited file is kept in the settings as it stands, but one below 1 would run moves backwards
// for ever and a huge one would throw things beyond any number or overflow the rates worked out from it, so every
// use holds it within 1 .. 1,000,000. The settings the game itself offers (200..400) are never touched.
#pragma once

#include <algorithm>
#include <cstdint>

namespace level {

constexpr std::int32_t kSlowestUsableSpeed = 1;
constexpr std::int32_t kFastestUsableSpeed = 1000000;

constexpr std::int32_t UsableSpeed(std::int32_t speed) {
    return std::clamp(speed, kSlowestUsableSpeed, kFastestUsableSpeed);
}

}  // namespace level
