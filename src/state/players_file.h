// The players file "playersnames.grf": the roster with each player's progress and character, little-endian
// binary, read at start-up (if it is there) and written back when the game closes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/roster.h"

namespace state {

inline constexpr const char* kPlayersFileName = "playersnames.grf";

// Fills the roster's occupied slots and PlayerFileReserved from the file's bytes, and `speed` from the speed
// stored in it; slots past the count keep what they held. All or nothing: a count outside 0..100 or a file
// that ends before its last field throws StateError naming the file and the field, and changes nothing.
// Names are kept whole (at most 255 bytes, as the format allows); bytes after the last record are ignored.
void ReadPlayers(std::span<const std::uint8_t> bytes, const std::string& file_name, Roster& roster,
                 std::int32_t& speed);

// The file's bytes for the roster's occupied slots and the speed now set. A name longer than 255 bytes (which
// no player can type) is stored cut to its first 255.
std::vector<std::uint8_t> FormatPlayers(const Roster& roster, std::int32_t speed);

// `folder` + "playersnames.grf" (found without regard to case). Returns false, changing nothing, when there is
// no such file; a file that is there but cannot be read or parsed throws StateError.
bool ReadPlayersFile(const std::string& folder, Roster& roster, std::int32_t& speed);
// Replaces that file safely (the old one stays whole until the new one is complete); throws StateError.
void WritePlayersFile(const std::string& folder, const Roster& roster, std::int32_t speed);

}  // namespace state
