/*
 * Reads and writes the players file as binary: a count, a reserved integer and the speed, then for
 * each player a name with a one-byte length, a 32-bit level and a one-byte character. ReadPlayers
 * parses into a copy of the roster through a FieldReader whose short-read handler throws, so a
 * truncated file leaves roster and speed as they were. FormatPlayers writes the same fields in the
 * same order. ReadPlayersFile and WritePlayersFile wrap the two with a capped whole-file read and
 * an atomic replace, turning kit file errors into StateError.
 */
#include "state/players_file.h"

#include <algorithm>

#include "kit/atomic_file.h"
#include "kit/byte_writer.h"
#include "kit/data_file.h"
#include "kit/field_reader.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "state/state_error.h"

namespace state {

namespace {

// 100 records of at most 1 + 255 + 4 + 1 bytes after the 12-byte header.
constexpr std::size_t kMaxPlayersBytes = 12 + kMaxPlayers * (1 + 255 + 4 + 1);
// The length goes into one byte, so 255 is the longest name a record can state.
constexpr std::size_t kMaxNameBytes = 255;

// The file's fields; a file that ends inside one is refused by the field's name.
kit::FieldReader Fields(std::span<const std::uint8_t> bytes, const std::string& file_name) {
    // Throwing here ends the parse at the first field the bytes cannot fill. The lambda holds
    // file_name by reference, so the reader must not outlive the caller's string.
    return kit::FieldReader(bytes, [&file_name](const kit::ShortRead& s) {
        throw StateError(file_name, "the file ends inside " + std::string(s.field) + " (offset " +
                                        std::to_string(s.offset) + ", " + std::to_string(s.size) +
                                        " bytes in all)");
    });
}

}  // namespace

void ReadPlayers(std::span<const std::uint8_t> bytes, const std::string& file_name, Roster& roster,
                 std::int32_t& speed) {
    kit::FieldReader in = Fields(bytes, file_name);
    // The count is checked before any record is read, so -1 or 101 is refused at once instead of
    // being read as records.
    const std::int32_t count = in.I32("the player count");
    if (count < 0 || count > kMaxPlayers)
        throw StateError(file_name, "holds " + std::to_string(count) + " players; the roster has room for 0 to " +
                                        std::to_string(kMaxPlayers));
    // The parse works on a copy: slots past the count keep the roster's values, and the caller's
    // roster is replaced only after every field has read.
    Roster read = roster;
    read.PlayerCount = count;
    read.PlayerFileReserved = in.I32("the reserved integer");
    const std::int32_t read_speed = in.I32("the speed");
    // Slots are one-based: player k's record fills index k, for k from 1 to count.
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::string player = "player " + std::to_string(k);
        read.PlayerName[k] = std::string(in.ShortString(player + "'s name"));
        read.PlayerLevel[k] = in.I32(player + "'s level");
        read.PlayerCharacter[k] = in.U8(player + "'s character");
    }
    // These two assignments are reached only when no field threw, and they are the only changes
    // the caller sees.
    roster = std::move(read);
    speed = read_speed;
}

std::vector<std::uint8_t> FormatPlayers(const Roster& roster, std::int32_t speed) {
    kit::ByteWriter out;
    // Clamped so the stated count matches the records that follow: a PlayerCount of 150 writes the
    // count 100 and 100 records.
    const std::int32_t count = std::clamp(roster.PlayerCount, 0, kMaxPlayers);
    out.I32(count);
    out.I32(roster.PlayerFileReserved);
    out.I32(speed);
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::string& name = roster.PlayerName[k];
        // A 300-byte name is written with length 255 and its first 255 bytes, so the prefix and
        // the bytes after it stay in step.
        const std::size_t length = std::min(name.size(), kMaxNameBytes);
        out.U8(static_cast<std::uint8_t>(length));
        out.Chars(std::string_view(name).substr(0, length));
        out.I32(roster.PlayerLevel[k]);
        out.U8(roster.PlayerCharacter[k]);
    }
    return out.Take();
}

bool ReadPlayersFile(const std::string& folder, Roster& roster, std::int32_t& speed) {
    std::vector<std::uint8_t> bytes;
    try {
        // The cap, 12 + 100 × 261 = 26112 bytes, makes a file larger than any valid roster fail
        // before it is parsed.
        bytes = kit::ReadWholeFile(kit::DataFilePath(folder, kPlayersFileName), kMaxPlayersBytes);
    } catch (const kit::FileError& e) {
        // No file is no players. A file that is there but cannot be read is an error, not an empty roster: the
        // roster written at close would otherwise replace the players it holds.
        if (e.Missing()) return false;
        throw StateError(kPlayersFileName, e.Type() == kit::FileError::Kind::kTooLarge
                                               ? "the file is larger than 100 players can make it"
                                               : std::string("cannot be read (") + e.what() + ")");
    }
    // Parse errors pass through unchanged; they already name the file.
    ReadPlayers(bytes, kPlayersFileName, roster, speed);
    return true;
}

void WritePlayersFile(const std::string& folder, const Roster& roster, std::int32_t speed) {
    try {
        // A FileError from the write comes back as StateError carrying the kit's message.
        kit::WriteFileAtomically(kit::DataFilePath(folder, kPlayersFileName),
                                 std::span<const std::uint8_t>(FormatPlayers(roster, speed)));
    } catch (const kit::FileError& e) {
        throw StateError(kPlayersFileName, std::string("cannot be written (") + e.what() + ")");
    }
}

}  // namespace state
