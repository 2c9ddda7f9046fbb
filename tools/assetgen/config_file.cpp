/*
 * Builds the default configuration text and formats it with the game's own writer. Song 1 goes to
 * the menus and level slot 0, and levels 1 to 100 cycle through the remaining songs.
 */
#include "config_file.h"

#include <algorithm>

#include "state/configuration_file.h"

namespace assetgen {

std::string DefaultConfiguration(const std::vector<std::string>& songs) {
    state::Settings settings;
    const int song_count = std::min(static_cast<int>(songs.size()), state::kMaxSongs);
    settings.SongCount = song_count;
    for (int i = 1; i <= song_count; ++i) settings.SongFile[i] = songs[static_cast<std::size_t>(i - 1)];
    settings.LevelSongCount = kLevelSongCount;
    settings.LevelSong[0] = 1;
    // With 4 songs, level_songs is 3, so levels 1, 2, 3, 4 get songs 2, 3, 4, 2. With one song,
    // every level gets song 1.
    const int level_songs = song_count > 1 ? song_count - 1 : 1;
    for (int level = 1; level <= kLevelSongCount; ++level)
        settings.LevelSong[static_cast<std::size_t>(level)] = song_count > 1 ? 2 + (level - 1) % level_songs : 1;
    return state::FormatConfiguration(settings);
}

}  // namespace assetgen
