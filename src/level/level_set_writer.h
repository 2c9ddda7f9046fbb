// Writing a level set: the file the game reads, from levels held as plain records.
#pragma once

#include <cstdint>
#include <vector>

#include "level/level_record.h"

namespace level {

// The file in its standard layout: header, offset table (entries past the last level 0), the records in order.
// Throws std::invalid_argument for data no file can hold (a string over 255 bytes, cells not W x H, more than
// 100 levels); the game's own limits are checked by the reader.
std::vector<std::uint8_t> WriteLevelSet(const LevelSetRecord& set);

}  // namespace level
