#include "state/players_file.h"

#include <algorithm>

#include "assets/byte_cursor.h"
#include "assets/byte_writer.h"
#include "kit/atomic_file.h"
#include "kit/data_file.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "state/state_error.h"

namespace state {

namespace {

// 100 records of at most 1 + 255 + 4 + 1 bytes after the 12-byte header.
constexpr std::size_t kMaxPlayersBytes = 12 + kMaxPlayers * (1 + 255 + 4 + 1);
constexpr std::size_t kMaxNameBytes = 255;

// Reads one field; a file that ends inside it is refused by the field's name.
class FieldReader {
public:
    FieldReader(std::span<const std::uint8_t> bytes, const std::string& file_name)
        : cursor_(bytes), file_name_(file_name) {}

    template <typename Read>
    auto Field(const std::string& what, Read read) {
        try {
            return read(cursor_);
        } catch (const assets::ArchiveError&) {
            throw StateError(file_name_, "the file ends inside " + what + " (offset " +
                                             std::to_string(cursor_.Position()) + ", " +
                                             std::to_string(cursor_.Size()) + " bytes in all)");
        }
    }

private:
    assets::ByteCursor cursor_;
    const std::string& file_name_;
};

}  // namespace

void ReadPlayers(std::span<const std::uint8_t> bytes, const std::string& file_name, Roster& roster,
                 std::int32_t& speed) {
    FieldReader in(bytes, file_name);
    const auto i32 = [](assets::ByteCursor& c) { return c.I32(); };
    const std::int32_t count = in.Field("the player count", i32);
    if (count < 0 || count > kMaxPlayers)
        throw StateError(file_name, "holds " + std::to_string(count) + " players; the roster has room for 0 to " +
                                        std::to_string(kMaxPlayers));
    Roster read = roster;
    read.PlayerCount = count;
    read.PlayerFileReserved = in.Field("the reserved integer", i32);
    const std::int32_t read_speed = in.Field("the speed", i32);
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::string player = "player " + std::to_string(k);
        read.PlayerName[k] = std::string(in.Field(player + "'s name", [](assets::ByteCursor& c) { return c.ShortString(); }));
        read.PlayerLevel[k] = in.Field(player + "'s level", i32);
        read.PlayerCharacter[k] = in.Field(player + "'s character", [](assets::ByteCursor& c) { return c.U8(); });
    }
    roster = std::move(read);
    speed = read_speed;
}

std::vector<std::uint8_t> FormatPlayers(const Roster& roster, std::int32_t speed) {
    assets::ByteWriter out;
    const std::int32_t count = std::clamp(roster.PlayerCount, 0, kMaxPlayers);
    out.I32(count);
    out.I32(roster.PlayerFileReserved);
    out.I32(speed);
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::string& name = roster.PlayerName[k];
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
        bytes = kit::ReadWholeFile(kit::DataFilePath(folder, kPlayersFileName), kMaxPlayersBytes);
    } catch (const kit::FileError& e) {
        // No file is no players. A file that is there but cannot be read is an error, not an empty roster: the
        // roster written at close would otherwise replace the players it holds.
        if (e.Missing()) return false;
        throw StateError(kPlayersFileName, e.Type() == kit::FileError::Kind::kTooLarge
                                               ? "the file is larger than 100 players can make it"
                                               : std::string("cannot be read (") + e.what() + ")");
    }
    ReadPlayers(bytes, kPlayersFileName, roster, speed);
    return true;
}

void WritePlayersFile(const std::string& folder, const Roster& roster, std::int32_t speed) {
    try {
        kit::WriteFileAtomically(kit::DataFilePath(folder, kPlayersFileName),
                                 std::span<const std::uint8_t>(FormatPlayers(roster, speed)));
    } catch (const kit::FileError& e) {
        throw StateError(kPlayersFileName, std::string("cannot be written (") + e.what() + ")");
    }
}

}  // namespace state
