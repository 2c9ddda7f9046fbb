/*
 * Advances sprite animations and keeps the engine's sprites ordered by depth for drawing.
 */
#include "kit/sprite_engine.h"

#include <cmath>

namespace kit {

void TImageSprite::Animate(std::int32_t ms) {
    if (AnimSpeed == 0 || AnimCount <= 0) return;
    AnimPos += AnimSpeed * ms;
    if (AnimLooped) {
        // Example: AnimCount 4 turns AnimPos 5.5 into 1.5; fmod keeps the sign, so -0.5 stays
        // negative and becomes 3.5 below.
        AnimPos = std::fmod(AnimPos, static_cast<double>(AnimCount));
        if (AnimPos < 0) AnimPos += AnimCount;
    } else if (AnimPos >= AnimCount - 1) {
        AnimPos = AnimCount - 1;
        AnimSpeed = 0;
    }
}

void TDXSpriteEngine::Add(TImageSprite& sprite) {
    // Sprites past kMaxSprites are dropped silently; only pointers are kept, so each sprite must
    // outlive the engine.
    if (count_ == kMaxSprites) return;
    // Lower depths are drawn first; sprites of one depth in the order they were added.
    int i = count_++;
    for (; i > 0 && sprites_[static_cast<std::size_t>(i - 1)]->Z > sprite.Z; --i)
        sprites_[static_cast<std::size_t>(i)] = sprites_[static_cast<std::size_t>(i - 1)];
    sprites_[static_cast<std::size_t>(i)] = &sprite;
}

void TDXSpriteEngine::Move(std::int32_t ms) {
    for (int i = 0; i < count_; ++i) sprites_[static_cast<std::size_t>(i)]->Move(ms);
}

}  // namespace kit
