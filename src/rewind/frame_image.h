// The state a frame of play reads and writes, copied as one block of bytes and back: what rewind keeps of a
// frame. The block holds the play state, the rules' generator, the player's sprite with the viewport, the level's
// enemies and the grid rows 0..height + 1 (whole rows: the cells past the frame never change in play). Its size
// depends only on the level's height, so every image of one level lines up byte for byte with the others, which
// is what lets them be stored as differences.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/sprite_engine.h"
#include "sim/game.h"

namespace rewinding {

// A multiple of 8 bytes; at most kMaxImageBytes.
std::size_t ImageBytes(const level::tlevel& lv);
extern const std::size_t kMaxImageBytes;

// Writes ImageBytes(g.Level) bytes to out.
void CaptureImage(const sim::Game& g, const kit::TImageSprite& sprite, const kit::TDXSpriteEngine& engine,
                  std::uint8_t* out);
// Puts back what CaptureImage wrote, for the same level (the same height). The input flags, settings and services
// are not part of a frame's state and stay as they are.
void RestoreImage(sim::Game& g, kit::TImageSprite& sprite, kit::TDXSpriteEngine& engine, const std::uint8_t* in);

}  // namespace rewinding
