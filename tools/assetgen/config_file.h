// The default "Brambulon.cfg", written in the exact layout the game reads and writes.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The number of levels given a song; the game's table holds at most 100.
inline constexpr int kLevelSongCount = 100;

// songs: the music file names, song 1 first. The menus play song 1; the levels take turns through the others.
std::string DefaultConfiguration(const std::vector<std::string>& songs);

}  // namespace assetgen
