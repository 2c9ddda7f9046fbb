#include "sim/murphy.h"

namespace sim {

void TMurphy::DoMove(std::int32_t ms) {
    if (Rules && Engine) MoveStep(*Rules, *this, *Engine, ms);
}

void MoveStep(Game&, TMurphy&, kit::TDXSpriteEngine&, std::int32_t) {}

void SetAnimation(kit::TImageSprite& sprite, std::int32_t picture, std::int32_t frames, bool looped, double speed) {
    sprite.Image = picture;
    sprite.AnimCount = frames;
    sprite.AnimLooped = looped;
    sprite.AnimSpeed = speed;
}

}  // namespace sim
