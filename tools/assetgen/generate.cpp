/*
 * Builds every game file in memory, then writes it to a folder. MakeGameData makes the songs on a
 * second thread while it builds the sound effects, the game pictures and the two tile sets. It
 * builds the menu pictures only after those, from the first tile set and the game pictures. It
 * joins the thread before the configuration, which needs the song file names. WriteGameData turns
 * pictures and sounds into archive entries, writes each file atomically in a fixed order, and
 * stops at the first failure, leaving already written files in place.
 */
#include "generate.h"

#include <thread>

#include "config_file.h"
#include "kit/atomic_file.h"
#include "kit/file_error.h"
#include "game_pictures.h"
#include "icon.h"
#include "menu_pictures.h"
#include "synth.h"
#include "tiles.h"

namespace assetgen {

GameData MakeGameData() {
    GameData data;
    // The songs take the longest and share nothing with the pictures: make them alongside.
    std::thread music([&data] { data.songs = MakeSongs(); });
    data.effects = MakeEffects();
    data.game = MakeGamePictures();
    data.tile_sets.push_back({ComputerTheme().archive, MakeTileSet(ComputerTheme())});
    data.tile_sets.push_back({ReactorTheme().archive, MakeTileSet(ReactorTheme())});
    // This must follow the game pictures and tile sets, because the menu is built from them.
    data.menu = MakeMenuPictures(data.tile_sets.front().tiles, data.game);
    // data.songs is only read after the join, so the two threads never touch it at once.
    music.join();
    std::vector<std::string> song_files;
    for (const Song& song : data.songs) song_files.push_back(song.file_name);
    data.configuration = DefaultConfiguration(song_files);
    return data;
}

std::vector<assets::PictureEntry> ToPictureEntries(const std::vector<Picture>& pictures) {
    std::vector<assets::PictureEntry> entries;
    entries.reserve(pictures.size());
    for (const Picture& picture : pictures) {
        assets::PictureEntry entry;
        entry.name = picture.name;
        entry.pattern_width = picture.pattern_width;
        entry.pattern_height = picture.pattern_height;
        entry.transparent = picture.transparent;
        // Opaque pictures say so; keyed ones name their key (magenta reads the same as 0x00BBGGRR).
        entry.transparent_color = picture.transparent ? kKeyRgb : 0;
        // The pixels are stored as a 24-bit DIB.
        entry.dib = assets::EncodeDib24(picture.width, picture.height, picture.rgb);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<assets::SoundEntry> ToSoundEntries(const std::vector<Effect>& effects) {
    std::vector<assets::SoundEntry> entries;
    for (const Effect& effect : effects) {
        assets::SoundEntry entry;
        entry.name = effect.name;
        entry.max_playing_count = effect.max_playing;
        // Each effect is stored as mono 16-bit PCM at kSampleRate.
        entry.wave = assets::EncodeWavePcm16(kSampleRate, 1, effect.samples);
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace {

bool WriteFile(const std::string& path, const void* bytes, std::size_t size, std::string* error) {
    try {
        // Only kit::FileError is turned into false plus a message; any other exception passes to
        // the caller.
        kit::WriteFileAtomically(path, std::span(static_cast<const std::uint8_t*>(bytes), size));
    } catch (const kit::FileError& e) {
        *error = e.what();
        return false;
    }
    return true;
}

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    return WriteFile(path, bytes.data(), bytes.size(), error);
}

}  // namespace

bool WriteGameData(const GameData& data, const std::string& folder, std::string* error) {
    // "out" becomes "out/", "out/" stays as it is, and an empty folder means paths relative to the
    // current directory.
    const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    if (!WriteBytes(dir + "brambulon.dxg", assets::WritePictureArchive(ToPictureEntries(data.game)), error)) return false;
    if (!WriteBytes(dir + "meniu.dxg", assets::WritePictureArchive(ToPictureEntries(data.menu)), error)) return false;
    for (const TileSet& set : data.tile_sets) {
        if (!WriteBytes(dir + set.archive, assets::WritePictureArchive(ToPictureEntries(set.tiles)), error)) return false;
    }
    if (!WriteBytes(dir + "sounds.dxg", assets::WriteSoundArchive(ToSoundEntries(data.effects)), error)) return false;
    for (const Song& song : data.songs) {
        if (!WriteBytes(dir + song.file_name, assets::EncodeWavePcm16(kSampleRate, 1, song.samples), error)) return false;
    }
    if (!WriteBytes(dir + "brambulon.png", MakeIconPng(), error)) return false;
    // The configuration is written last, as its raw text bytes with no terminating zero.
    return WriteFile(dir + "Brambulon.cfg", data.configuration.data(), data.configuration.size(), error);
}

}  // namespace assetgen
