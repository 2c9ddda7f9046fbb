// Reading the level-set file: its index at start-up, one level record at each level start.
//
// The file, all integers signed 32-bit little-endian, a short string being a length byte and that many bytes:
//   header:  reserved integer, set title (short string), level count C, 1000 record offsets (entry k: level k)
//   record:  tile-set name, level name (short strings), start x, start y, header value, width W, height H,
//            W x H cells row by row (code, spare, layer, pattern base), infotrons needed
// Records may lie anywhere, in any order, and several entries may share one.
//
// Every reader takes the file's bytes and the name to use in messages, and throws LevelError naming the file,
// the level and what is wrong. Nothing is changed in the objects it fills unless the read succeeds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "level/level.h"
#include "level/level_record.h"
#include "level/level_set.h"

namespace level {

// The largest set of 100 levels of 99 x 99 is under 16 MiB; anything much larger is not a level set.
constexpr std::size_t kMaxLevelSetBytes = std::size_t{64} << 20;

// The whole file; one that cannot be read, or is larger than any level set, throws LevelError.
std::vector<std::uint8_t> ReadLevelSetFile(const std::string& path, const std::string& file_name);

// Fills the header and the names of levels 1..C; the names of later levels keep what they held.
// Refuses a header that the bytes do not hold, a count outside 0..100, and a record offset of levels 1..C
// outside the file or whose two names run past its end.
void ReadLevelIndex(std::span<const std::uint8_t> bytes, const std::string& file_name, Tlevels& set,
                    LevelNames& names);

// Level k's record. Refuses a level number outside 1..C, a record that runs past the end of the file, a
// width or height outside 0..99, more than 100 enemy markers and a tile-set name that is not a plain file name
// (an empty one is read as it is: level start refuses it when it differs from the tile set loaded).
LevelRecord ParseLevelRecord(std::span<const std::uint8_t> bytes, const std::string& file_name, const Tlevels& set,
                             std::int32_t k);

// Every level of the set, each checked as ParseLevelRecord checks it.
LevelSetRecord ReadLevelSet(std::span<const std::uint8_t> bytes, const std::string& file_name);

// Reads level k into `level` and does the first half of level start: every cell reset except its code, the
// record's fields and cells, the frame, and the enemy markers turned into enemies. The player's start and the
// lists of things in motion belong to the caller. On an error `level` is left as it was.
void ReadLevel(std::span<const std::uint8_t> bytes, const std::string& file_name, const Tlevels& set, std::int32_t k,
               tlevel& level);
// The same from a record at hand (a level the editor holds, not yet in any file), which must keep the limits
// ParseLevelRecord checks.
void ReadLevel(const LevelRecord& record, tlevel& level);

// A name that stays inside the program's folder: not empty, no separator or drive colon, no control
// character, and neither "." nor "..".
bool IsPlainFileName(std::string_view name);

}  // namespace level
