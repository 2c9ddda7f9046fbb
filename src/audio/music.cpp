#include "audio/music.h"

#include <filesystem>
#include <system_error>

#include "kit/data_file.h"
#include "level/level_set_reader.h"

namespace audio {

namespace {

constexpr std::int32_t kCannotInitializeMci = 35;
constexpr std::int32_t kCannotLoadMusicFile = 36;
constexpr std::int32_t kMusicDisabled = 13;

}  // namespace

std::string Music::SongPath(std::int32_t number) const {
    if (number < 1 || number > settings_.SongCount || number > state::kMaxSongs) return {};
    const std::string& name = settings_.SongFile[number];
    // Song names come from a file the player may edit: only files inside the program's folder are played.
    if (!level::IsPlainFileName(name)) return {};
    const std::string path = kit::DataFilePath(folder_, name);
    std::error_code ec;
    return std::filesystem::exists(path, ec) ? path : std::string();
}

bool Music::StartMusic(std::int32_t s) {
    bool result = true;
    bool started = false;
    if (!settings_.MusicEnabled || s == CurrentSong) return result;
    CurrentSong = s == 0 ? 1 + random_.Below(settings_.SongCount) : s;
    const std::string path = SongPath(CurrentSong);
    if (path.empty()) {
        // The song before goes quiet too: the music is silent, as it says, until the next song starts.
        if (MusicPlaying) output_.CloseSong();
        show_message_(kCannotLoadMusicFile);
    } else {
        if (MusicPlaying) output_.CloseSong();
        if (output_.OpenSong(CurrentSong, path, nullptr) && output_.PlaySong(nullptr)) {
            started = true;
        } else {
            output_.CloseSong();
            show_message_(kCannotInitializeMci);
            result = false;
            settings_.MusicEnabled = false;
            show_message_(kMusicDisabled);
        }
    }
    MusicPlaying = started;
    return result;
}

void Music::StopMusic() {
    if (MusicPlaying) output_.CloseSong();
}

}  // namespace audio
