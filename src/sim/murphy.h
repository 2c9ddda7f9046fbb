// The player: the sprite the sprite engine moves once per unpaused frame, and its move step, which reads the
// direction keys, starts moves through the tile rules, carries them out in world pixels, clears the cells the
// player passes through and scrolls the view.
#pragma once

#include <cstdint>

#include "kit/sprite_engine.h"
#include "sim/game.h"
#include "sim/player_pictures.h"

namespace sim {

class TMurphy final : public kit::TImageSprite {
public:
    // Both must be set before the engine first moves the sprite; the engine's offset is the viewport.
    Game* Rules = nullptr;
    kit::TDXSpriteEngine* Engine = nullptr;
    PlayerPictures Pictures;

protected:
    void DoMove(std::int32_t ms) override;
};

// The move step of one frame of ms milliseconds, in its fixed order: the hit pause, the direction, the fans, the
// blocked tips, bomb laying, the checks and moves of a standing player with the idle animation, the move under
// way, the clearing of the player's cell, the viewport and the sprite's position.
void MoveStep(Game& g, TMurphy& sprite, kit::TDXSpriteEngine& engine, std::int32_t ms);

// Sets the sprite's picture and animation.
void SetAnimation(kit::TImageSprite& sprite, std::int32_t picture, std::int32_t frames, bool looped, double speed);

}  // namespace sim
