// Feeds one input to the configuration reader as the text of "Brambulon.cfg". Refusing it with a StateError is
// the expected outcome for most inputs. What it accepts must survive the game's own close and restart: the text
// written for the settings read reads back to the same settings. Anything else (a crash, a sanitizer report,
// another exception, settings that change on the way round) is a find.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "state/configuration_file.h"
#include "state/state_error.h"

namespace {

// What the file carries: the table entries past the counts are not written, so they are not compared.
bool SameAsWritten(const state::Settings& a, const state::Settings& b) {
    if (a.Character != b.Character || a.ShowTips != b.ShowTips || a.MusicEnabled != b.MusicEnabled ||
        a.SoundsEnabled != b.SoundsEnabled || a.Speed != b.Speed || a.LevelsFileName != b.LevelsFileName ||
        a.SongCount != b.SongCount || a.LevelSongCount != b.LevelSongCount)
        return false;
    for (int i = 1; i <= a.SongCount; ++i)
        if (a.SongFile[i] != b.SongFile[i]) return false;
    for (int i = 0; i <= a.LevelSongCount; ++i)
        if (a.LevelSong[static_cast<std::size_t>(i)] != b.LevelSong[static_cast<std::size_t>(i)]) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    state::Settings read;
    try {
        state::ReadConfiguration(text, "fuzz.cfg", read);
    } catch (const state::StateError&) {
        return 0;
    }
    const std::string written = state::FormatConfiguration(read);
    state::Settings again;
    try {
        state::ReadConfiguration(written, "fuzz.cfg", again);
    } catch (const state::StateError& e) {
        std::fprintf(stderr, "the configuration written for settings read is refused: %s\n", e.what());
        std::abort();
    }
    if (!SameAsWritten(read, again)) {
        std::fprintf(stderr, "the configuration written for settings read reads back to other settings\n");
        std::abort();
    }
    return 0;
}
