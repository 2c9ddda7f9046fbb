#include "kit/sprite_engine.h"

#include <algorithm>
#include <cmath>

namespace kit {

void TImageSprite::Animate(std::int32_t ms) {
    if (AnimSpeed == 0 || AnimCount <= 0) return;
    AnimPos += AnimSpeed * ms;
    if (AnimLooped) {
        AnimPos = std::fmod(AnimPos, static_cast<double>(AnimCount));
        if (AnimPos < 0) AnimPos += AnimCount;
    } else if (AnimPos >= AnimCount - 1) {
        AnimPos = AnimCount - 1;
        AnimSpeed = 0;
    }
}

void TDXSpriteEngine::Add(TImageSprite& sprite) {
    if (count_ == kMaxSprites) return;
    sprites_[static_cast<std::size_t>(count_++)] = &sprite;
    // Lower depths are drawn first.
    std::stable_sort(sprites_.begin(), sprites_.begin() + count_,
                     [](const TImageSprite* a, const TImageSprite* b) { return a->Z < b->Z; });
}

void TDXSpriteEngine::Move(std::int32_t ms) {
    for (int i = 0; i < count_; ++i) sprites_[static_cast<std::size_t>(i)]->Move(ms);
}

}  // namespace kit
