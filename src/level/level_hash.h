// A fingerprint of one level as its record holds it, so that a replay can tell whether the level it was recorded on
// is still the same, and the editor can show and test its state: any change of a cell, the start, the size, the
// quota, the names or the tile set changes it.
#pragma once

#include <cstdint>
#include <string>

#include "level/level_record.h"

namespace level {

// 64-bit FNV-1a over every field of the record, integers little-endian, strings with their length first.
std::uint64_t LevelHash(const LevelRecord& record);
// The set's title and reserved integer and the fingerprint of each level in order.
std::uint64_t LevelSetHash(const LevelSetRecord& set);
// As 16 lower-case hex digits.
std::string LevelHashText(std::uint64_t hash);

}  // namespace level
