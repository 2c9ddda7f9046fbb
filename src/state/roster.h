// The players and how far each has come, with the player and level chosen now.
#pragma once

#include <cstdint>
#include <string>

#include "kit/one_based.h"

namespace state {

constexpr int kMaxPlayers = 100;
inline constexpr const char* kNoName = "----------Noname----------";

struct Roster {
    kit::OneBased<std::string, kMaxPlayers> PlayerName;
    kit::OneBased<std::int32_t, kMaxPlayers> PlayerLevel;  // the highest level the player may play
    kit::OneBased<std::uint8_t, kMaxPlayers> PlayerCharacter;  // coded like Character: 1 Eddie, 0 Murphy
    std::int32_t PlayerCount = 0;
    std::int32_t PlayerFileReserved = 0;  // carried by the players file and written back unchanged
    std::int32_t CurrentPlayer = 1;
    std::int32_t CurrentLevel = 1;

    // Every entry empty and at level 1, as at start-up before the players file is read.
    void SetDefaults() {
        PlayerName.Fill(kNoName);
        PlayerLevel.Fill(1);
        PlayerCharacter.Fill(0);
        PlayerCount = 0;
        PlayerFileReserved = 0;
        CurrentPlayer = 1;
    }
};

}  // namespace state
