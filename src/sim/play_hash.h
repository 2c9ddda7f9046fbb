// One 64-bit number for the whole state a frame of play reads and writes, so that two runs can be compared frame
// by frame: the level's grid (rows and columns 0..side + 1) and enemies, the play state with its lists, the
// rules' generator, the player's sprite and the viewport. Not the keys and flags the player holds: they are the
// next frame's input, not what the frames before left. Cheap enough to take after every frame of a test; equal
// states give equal hashes, and any difference in them (down to the last bit of a position) gives another hash
// but for chance.
#pragma once

#include <cstdint>

#include "kit/sprite_engine.h"
#include "sim/game.h"

namespace sim {

std::uint64_t HashPlay(const Game& g, const kit::TImageSprite& sprite, const kit::TDXSpriteEngine& engine);

}  // namespace sim
