// The smallest data a fuzz target needs to start levels, draw them and run the whole program: every picture the
// game looks up, each a few pixels per pattern, short sounds, a tile set with every code, and a data folder
// holding them. Tiny pictures keep each fuzz input to a fraction of a millisecond of loading and drawing, while
// every lookup, pattern count and drawing path is the one the real data takes.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "assets/archive_writer.h"
#include "assets/asset_names.h"
#include "level/tile_code.h"
#include "level/level_record.h"
#include "level/level_set_writer.h"
#include "level/level_source.h"
#include "state/configuration_file.h"

namespace fuzz_data {

// Patterns of 2 x 2 pixels side by side; colour 0 is the colour key, so one pixel of each is left out.
inline assets::PictureEntry Picture(const std::string& name, int patterns, std::int32_t skip = 0) {
    const int width = 2 * patterns;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * 2);
    for (std::size_t p = 0; p < pixels.size(); ++p)
        pixels[p] = p % 4 == 0 ? 0 : 0x203040 + static_cast<std::uint32_t>(p);
    assets::PictureEntry entry;
    entry.name = name;
    entry.pattern_width = 2;
    entry.pattern_height = 2;
    entry.skip_width = skip;
    entry.skip_height = skip;
    entry.dib = assets::EncodeDib24(width, 2, pixels);
    return entry;
}

// "brambulon.dxg": the named pictures first, then fillers up to the numbered items of the status panel.
inline std::vector<std::uint8_t> GameArchive() {
    std::vector<assets::PictureEntry> items;
    for (const assets::NamedPicture& need : assets::kGamePictureNames)
        items.push_back(Picture(std::string(need.name), need.patterns));
    int last = 0;
    for (const assets::NumberedPicture& need : assets::kGameNumberedPictures) last = std::max(last, need.item);
    while (static_cast<int>(items.size()) <= last) items.push_back(Picture("item" + std::to_string(items.size()), 1));
    return assets::WritePictureArchive(items);
}

inline std::vector<std::uint8_t> MenuArchive() {
    std::vector<assets::PictureEntry> items;
    for (const assets::NamedPicture& need : assets::kMenuPictureNames)
        items.push_back(Picture(std::string(need.name), need.patterns));
    return assets::WritePictureArchive(items);
}

// Item k for every tile code k, with the patterns its animation needs; a few carry skips, which the play field
// turns into drawing shifts.
inline std::vector<std::uint8_t> TileSet() {
    std::vector<assets::PictureEntry> items;
    for (int code = 0; code < assets::kTileCodeCount; ++code)
        items.push_back(Picture("t" + std::to_string(code), assets::TilePatternsNeeded(code), code % 11 == 5 ? 1 : 0));
    return assets::WritePictureArchive(items);
}

inline std::vector<std::uint8_t> SoundArchive() {
    std::vector<assets::SoundEntry> items;
    const std::int16_t samples[8] = {0, 1000, 2000, 1000, 0, -1000, -2000, -1000};
    for (const std::string_view name : assets::kEffectNames) {
        assets::SoundEntry entry;
        entry.name = std::string(name);
        entry.max_playing_count = 2;
        entry.wave = assets::EncodeWavePcm16(8000, 1, samples);
        items.push_back(std::move(entry));
    }
    return assets::WriteSoundArchive(items);
}

inline void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A level with something of every kind near the start, and an empty one.
constexpr std::string_view kBusyLevel =
    "name: \"Busy\"\ntileset: \"computer.dxg\"\nsize: 12 8\ninfotrons: 3\nmap:\n"
    "@.*=OK.CB+.X\n"
    "..OO*.C.E..#\n"
    "R.=.>.<.^VZ.\n"
    ".T.H.{..}.%.\n"
    "...F....**..\n"
    "a.=.K.C..O..\n"
    "..L.U.D..*..\n"
    "....=.......\n";
constexpr std::string_view kOpenLevel =
    "name: \"Open\"\ntileset: \"computer.dxg\"\nsize: 3 2\ninfotrons: 0\nstart: 1 1\nmap:\n...\n...\n";

inline std::vector<std::uint8_t> LevelSet() {
    level::LevelSetRecord set;
    set.Title = "Fuzz";
    set.Levels.push_back(level::ParseLevelSource(kBusyLevel, "busy.level"));
    set.Levels.push_back(level::ParseLevelSource(kOpenLevel, "open.level"));
    return level::WriteLevelSet(set);
}

inline std::string Configuration() {
    state::Settings settings;
    settings.SongCount = 1;
    settings.SongFile[1] = "song1.wav";
    settings.LevelSongCount = 2;
    return state::FormatConfiguration(settings);
}

// A data folder the whole program starts in: the tiny data, the level set above and its configuration, on a memory
// file system where there is one, since every run writes two files at its close. `tag` tells the fuzz targets'
// folders apart.
class DataFolder {
public:
    explicit DataFolder(const std::string& tag) {
        namespace fs = std::filesystem;
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        dir_ = base / ("brambulon-fuzz-" + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Write(dir_ / "brambulon.dxg", GameArchive());
        Write(dir_ / "meniu.dxg", MenuArchive());
        Write(dir_ / "computer.dxg", TileSet());
        Write(dir_ / "sounds.dxg", SoundArchive());
        Write(dir_ / "Brambulon.lev", LevelSet());
        configuration_ = Configuration();
        Reset();
    }
    ~DataFolder() { std::filesystem::remove_all(dir_); }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    // Back to the data as built: the saved files of the previous run and anything it dumped are removed.
    void Reset() const {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".dxg" && ext != ".lev") fs::remove(entry.path());
        }
        std::ofstream(dir_ / state::kConfigurationFileName, std::ios::binary) << configuration_;
    }
    std::string Folder() const { return dir_.string() + "/"; }
    std::string Path(const char* name) const { return (dir_ / name).string(); }

private:
    std::filesystem::path dir_;
    std::string configuration_;
};

}  // namespace fuzz_data
