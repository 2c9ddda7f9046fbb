// A 64-bit fingerprint of a level and of a whole set, for the headless dump and the tests: two levels with the
// same hash hold, all but certainly, the same grid, properties and start.
#pragma once

#include <cstdint>

#include "level/level_record.h"

namespace editor {

// Every field of the record: size, start, reserved integer, infotrons needed, name, tile set and each cell's
// four integers (FNV-1a over their little-endian bytes, strings with their length).
std::uint64_t HashLevel(const level::LevelRecord& level);

// The set's title and reserved integer and the hash of each level in order.
std::uint64_t HashLevelSet(const level::LevelSetRecord& set);

}  // namespace editor
