// The level-set file: an index of up to 100 levels and their records, read only.
#pragma once

#include <cstdint>
#include <string>

#include "kit/one_based.h"

namespace level {

constexpr int kMaxLevels = 100;        // level names are held for levels 1..100
constexpr int kOffsetEntries = 1000;   // the file's offset table always has 1000 entries

// The header exactly as stored: a reserved integer, the set title, the level count and the offset table.
struct Tlevels {
    std::int32_t Reserved = 0;
    std::string Title;
    std::int32_t Count = 0;
    kit::OneBased<std::int32_t, kOffsetEntries> Offsets;
};

// The level names the player-selection screen lists: entry k is level k's.
using LevelNames = kit::OneBased<std::string, kMaxLevels>;

}  // namespace level
