/*
 * Checks the binary roster file, which File writes here field by field. It holds three 32-bit
 * integers for player count, a reserved value and the speed, then for each player a length byte,
 * the name's bytes, a 32-bit level and a character byte. ReadPlayers fills a Roster and the speed,
 * FormatPlayers must give the same bytes back, and the file functions find and rewrite it in a
 * folder.
 */
#include "state/players_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/byte_writer.h"
#include "state/state_error.h"
#include "support/scratch_data.h"

namespace {

struct Player {
    std::string name;
    std::int32_t level;
    std::uint8_t character;
};

// The file as the layout gives it, written field by field.
std::vector<std::uint8_t> File(std::int32_t count, std::int32_t reserved, std::int32_t speed,
                               const std::vector<Player>& players) {
    kit::ByteWriter out;
    out.I32(count);
    out.I32(reserved);
    out.I32(speed);
    for (const Player& p : players) {
        out.U8(static_cast<std::uint8_t>(p.name.size()));
        out.Chars(p.name);
        out.I32(p.level);
        out.U8(p.character);
    }
    return out.Take();
}

TEST(PlayersFile, AHandWrittenFileReadsAndWritesBackByteForByte) {
    // The third name holds a byte above 127, which must survive the round trip unchanged.
    const std::vector<Player> players = {{"Ana", 7, 1}, {"", 1, 0}, {"Zo\xEB", 120, 0}};
    const auto bytes = File(3, 77, 250, players);
    state::Roster r;
    r.SetDefaults();
    std::int32_t speed = 300;
    state::ReadPlayers(bytes, "playersnames.grf", r, speed);
    EXPECT_EQ(r.PlayerCount, 3);
    EXPECT_EQ(r.PlayerFileReserved, 77);
    EXPECT_EQ(speed, 250);
    EXPECT_EQ(r.PlayerName[1], "Ana");
    EXPECT_EQ(r.PlayerName[2], "");  // stored as a single zero byte
    EXPECT_EQ(r.PlayerLevel[3], 120);  // beyond the level count, taken unchanged
    EXPECT_EQ(r.PlayerCharacter[1], 1);
    // Player 4 is absent from the file, so it keeps the kNoName that SetDefaults gave it.
    EXPECT_EQ(r.PlayerName[4], state::kNoName);
    EXPECT_EQ(state::FormatPlayers(r, speed), bytes);
    // No players: the 12 bytes of the header.
    state::Roster none;
    none.SetDefaults();
    EXPECT_EQ(state::FormatPlayers(none, 300), File(0, 0, 300, {}));
}

TEST(PlayersFile, CountsOutsideTheRosterAndShortFilesAreRefusedAndChangeNothing) {
    const auto whole = File(2, 0, 300, {{"Ana", 3, 1}, {"Bo", 2, 0}});
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    // The header fills bytes 0 to 11, so 2, 6 and 10 bytes stop inside the count, the reserved
    // value and the speed. Player 1's length byte sits at 12, and 14 bytes stop one byte into
    // "Ana", which starts at offset 13. Dropping the last byte cuts player 2's character.
    const Case cases[] = {
        {File(101, 0, 300, {}), "playersnames.grf: holds 101 players; the roster has room for 0 to 100"},
        {File(-1, 0, 300, {}), "holds -1 players"},
        {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 2), "the file ends inside the player count"},
        {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 10), "the file ends inside the speed"},
        {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 14),
         "playersnames.grf: the file ends inside player 1's name (offset 13, 14 bytes in all)"},
        {std::vector<std::uint8_t>(whole.begin(), whole.begin() + 6), "the file ends inside the reserved integer"},
        {std::vector<std::uint8_t>(whole.begin(), whole.end() - 1), "the file ends inside player 2's character"},
    };
    for (const Case& c : cases) {
        state::Roster r;
        r.SetDefaults();
        std::int32_t speed = 300;
        try {
            state::ReadPlayers(c.bytes, "playersnames.grf", r, speed);
            ADD_FAILURE() << c.error << ": no error";
        } catch (const state::StateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        // Every refusal leaves the roster and the speed as they were before the read.
        EXPECT_EQ(r.PlayerCount, 0);
        EXPECT_EQ(r.PlayerName[1], state::kNoName);
        EXPECT_EQ(speed, 300);
    }
}

TEST(PlayersFile, NoFileIsNoPlayersButAFileThatCannotBeReadIsAnError) {
    testing_support::ScratchData dir("players");
    state::Roster r;
    r.SetDefaults();
    std::int32_t speed = 300;
    EXPECT_FALSE(state::ReadPlayersFile(dir.Folder(), r, speed));
    // A directory under the file's name exists but cannot be read as a file, so the read throws
    // rather than returning false.
    std::filesystem::create_directory(dir.Path("playersnames.grf"));
    EXPECT_THROW(state::ReadPlayersFile(dir.Folder(), r, speed), state::StateError);
    std::filesystem::remove(dir.Path("playersnames.grf"));
    // Found without regard to case, and written back under the name it has.
    const auto bytes = File(1, 5, 350, {{"Ana", 3, 1}});
    dir.Write("PlayersNames.GRF", std::string(bytes.begin(), bytes.end()));
    EXPECT_TRUE(state::ReadPlayersFile(dir.Folder(), r, speed));
    EXPECT_EQ(r.PlayerName[1], "Ana");
    // The write goes to the mixed-case name already there, so no lowercase copy appears beside it.
    state::WritePlayersFile(dir.Folder(), r, speed);
    EXPECT_EQ(dir.Read("PlayersNames.GRF"), std::string(bytes.begin(), bytes.end()));
    EXPECT_FALSE(dir.Has("playersnames.grf"));
}

}  // namespace
