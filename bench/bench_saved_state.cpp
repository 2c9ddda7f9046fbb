// The configuration and players files: the text or bytes made for the settings or roster and parsed back, and
// the whole round trip through the disk as the game's close and next start-up do it (written safely, with its
// flush to the disk, then read whole). Sizes are the largest the game keeps: 100 songs and level songs, 100
// players with long names.
#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

#include "state/configuration_file.h"
#include "state/players_file.h"

namespace {

namespace fs = std::filesystem;

state::Settings FullSettings() {
    state::Settings s;
    s.SongCount = state::kMaxSongs;
    for (int i = 1; i <= s.SongCount; ++i) s.SongFile[i] = "song" + std::to_string(i) + ".ogg";
    s.LevelSongCount = state::kMaxLevelSongs;
    for (int i = 0; i <= s.LevelSongCount; ++i) s.LevelSong[static_cast<std::size_t>(i)] = i % 7;
    return s;
}

state::Roster FullRoster() {
    state::Roster r;
    r.SetDefaults();
    r.PlayerCount = state::kMaxPlayers;
    for (int k = 1; k <= r.PlayerCount; ++k) {
        r.PlayerName[k] = "Player number " + std::to_string(k);
        r.PlayerLevel[k] = k % 12 + 1;
        r.PlayerCharacter[k] = static_cast<std::uint8_t>(k % 2);
    }
    return r;
}

class Folder {
public:
    Folder() : dir_(fs::temp_directory_path() / ("brambulon-bench-state-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~Folder() { fs::remove_all(dir_); }
    std::string Path() const { return dir_.string() + "/"; }

private:
    fs::path dir_;
};

void BM_ConfigurationRoundTrip(benchmark::State& state) {
    const state::Settings settings = FullSettings();
    state::Settings read;
    for (auto _ : state) {
        const std::string text = state::FormatConfiguration(settings);
        state::ReadConfiguration(text, state::kConfigurationFileName, read);
        benchmark::DoNotOptimize(read.LevelSong.data());
    }
}
BENCHMARK(BM_ConfigurationRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_PlayersRoundTrip(benchmark::State& state) {
    const state::Roster roster = FullRoster();
    state::Roster read;
    std::int32_t speed = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> bytes = state::FormatPlayers(roster, 300);
        state::ReadPlayers(bytes, state::kPlayersFileName, read, speed);
        benchmark::DoNotOptimize(read.PlayerCount);
    }
}
BENCHMARK(BM_PlayersRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_ConfigurationFileRoundTrip(benchmark::State& state) {
    const Folder folder;
    const state::Settings settings = FullSettings();
    state::Settings read;
    for (auto _ : state) {
        state::WriteConfigurationFile(folder.Path(), settings);
        state::ReadConfigurationFile(folder.Path(), read);
        benchmark::DoNotOptimize(read.Speed);
    }
}
BENCHMARK(BM_ConfigurationFileRoundTrip)->Unit(benchmark::kMillisecond);

void BM_PlayersFileRoundTrip(benchmark::State& state) {
    const Folder folder;
    const state::Roster roster = FullRoster();
    state::Roster read;
    std::int32_t speed = 0;
    for (auto _ : state) {
        state::WritePlayersFile(folder.Path(), roster, 300);
        state::ReadPlayersFile(folder.Path(), read, speed);
        benchmark::DoNotOptimize(read.PlayerCount);
    }
}
BENCHMARK(BM_PlayersFileRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace
