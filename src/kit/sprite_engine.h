// The sprite engine: sprites with an animation position and speed, moved once per frame, and the offset that
// turns their world positions into screen positions. Drawing is left to whoever holds their pictures.
#pragma once

#include <array>
#include <cstdint>

namespace kit {

class TImageSprite {
public:
    virtual ~TImageSprite() = default;

    double X = 0, Y = 0;  // top-left corner of the sprite's box, world pixels
    int Width = 0, Height = 0;
    int Z = 0;
    bool Visible = true;
    int Image = -1;  // index of its picture in the picture list it is drawn from; -1: none

    double AnimPos = 0;    // in frames; the pattern drawn is trunc(AnimPos)
    double AnimSpeed = 0;  // frames per millisecond
    int AnimCount = 0;
    bool AnimLooped = false;

    // The engine's step: the animation advances, then the sprite's own move step runs.
    void Move(std::int32_t ms) {
        Animate(ms);
        DoMove(ms);
    }

    // A looped animation wraps around its frame count; an unlooped one stops on its last frame and its speed
    // drops to 0.
    void Animate(std::int32_t ms);

protected:
    virtual void DoMove(std::int32_t) {}
};

class TDXSpriteEngine {
public:
    static constexpr int kMaxSprites = 8;

    void Add(TImageSprite& sprite);
    void Move(std::int32_t ms);

    int Count() const { return count_; }
    TImageSprite& Sprite(int i) const { return *sprites_[static_cast<std::size_t>(i)]; }

    // Added to world pixels to give screen pixels.
    double EX = 0, EY = 0;

private:
    std::array<TImageSprite*, kMaxSprites> sprites_{};
    int count_ = 0;
};

}  // namespace kit
