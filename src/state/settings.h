// The player's settings, carried by the configuration file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "kit/one_based.h"

namespace state {

constexpr std::int32_t kMinSpeed = 200;
constexpr std::int32_t kDefaultSpeed = 300;
constexpr std::int32_t kMaxSpeed = 400;
constexpr int kMaxSongs = 100;
constexpr int kMaxLevelSongs = 100;

struct Settings {
    std::uint8_t Character = 1;  // 1: Eddie (pictures "ball..."), 0: Murphy (pictures "eddie...")
    bool ShowTips = true;
    bool MusicEnabled = true;
    bool SoundsEnabled = true;
    std::int32_t Speed = kDefaultSpeed;  // pixels per second of the walking player
    std::string LevelsFileName = "Brambulon.lev";
    std::int32_t SongCount = 0;
    kit::OneBased<std::string, kMaxSongs> SongFile;
    std::int32_t LevelSongCount = 0;
    // Entry 0 is the menus' song, entry k level k's; 0 means a song chosen at random.
    std::array<std::int32_t, kMaxLevelSongs + 1> LevelSong{};
};

}  // namespace state
