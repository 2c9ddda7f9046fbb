// Feeds one input to the players-file reader as the bytes of "playersnames.grf". Refusing it with a StateError
// is the expected outcome for most inputs. A file it accepts must survive the game's close and restart: the
// bytes written for the roster read back to the same roster and speed. Anything else (a crash, a sanitizer
// report, another exception, a roster that changes on the way round) is a find.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "state/players_file.h"
#include "state/state_error.h"

namespace {

bool SameSlots(const state::Roster& a, const state::Roster& b) {
    if (a.PlayerCount != b.PlayerCount || a.PlayerFileReserved != b.PlayerFileReserved) return false;
    for (int k = 1; k <= a.PlayerCount; ++k)
        if (a.PlayerName[k] != b.PlayerName[k] || a.PlayerLevel[k] != b.PlayerLevel[k] ||
            a.PlayerCharacter[k] != b.PlayerCharacter[k])
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    state::Roster read;
    read.SetDefaults();
    std::int32_t speed = 0;
    try {
        state::ReadPlayers(std::span<const std::uint8_t>(data, size), "fuzz.grf", read, speed);
    } catch (const state::StateError&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = state::FormatPlayers(read, speed);
    state::Roster again;
    again.SetDefaults();
    std::int32_t speed_again = 0;
    try {
        state::ReadPlayers(written, "fuzz.grf", again, speed_again);
    } catch (const state::StateError& e) {
        std::fprintf(stderr, "the players file written for a roster read is refused: %s\n", e.what());
        std::abort();
    }
    if (!SameSlots(read, again) || speed != speed_again) {
        std::fprintf(stderr, "the players file written for a roster read reads back to another roster\n");
        std::abort();
    }
    return 0;
}
