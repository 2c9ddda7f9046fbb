// The player's pictures in the game's picture list, looked up once at start-up for both characters.
#pragma once

#include <cstdint>

namespace sim {

struct CharacterPictures {
    std::int32_t Standing = -1;  // also the idle animation
    std::int32_t Up = -1, Down = -1, Left = -1, Right = -1;  // walking; also taking, and pushing up and down
    std::int32_t PushRight = -1, PushLeft = -1;
    std::int32_t Dead = -1;
};

struct PlayerPictures {
    CharacterPictures Eddie;   // Character 1: the pictures "ball..."
    CharacterPictures Murphy;  // Character 0: the pictures "eddie..."

    const CharacterPictures& For(std::uint8_t character) const { return character == 1 ? Eddie : Murphy; }
};

}  // namespace sim
