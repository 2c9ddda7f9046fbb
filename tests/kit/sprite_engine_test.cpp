#include "kit/sprite_engine.h"

#include <gtest/gtest.h>

namespace {

struct CountingSprite : kit::TImageSprite {
    std::int32_t moved_ms = 0;
    double pos_seen = -1;
    void DoMove(std::int32_t ms) override {
        moved_ms += ms;
        pos_seen = AnimPos;  // the animation has already advanced when the move step runs
    }
};

TEST(SpriteEngine, AnimationAdvancesBeforeTheMoveStepLoopedOrStoppingOnTheLastFrame) {
    struct Case {
        int count;
        bool looped;
        double speed, start;
        std::int32_t ms;
        double pos, speed_after;
    };
    const Case cases[] = {
        {4, true, 0.01, 0, 250, 2.5, 0.01},   // 2.5 frames in
        {4, true, 0.01, 3.5, 100, 0.5, 0.01}, // wraps around the frame count
        {2, false, 0.01, 0, 50, 0.5, 0.01},
        {2, false, 0.01, 0.5, 1000, 1, 0},    // stops on the last frame; its speed drops to 0
        {1, false, 0, 0, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        CountingSprite s;
        s.AnimCount = c.count;
        s.AnimLooped = c.looped;
        s.AnimSpeed = c.speed;
        s.AnimPos = c.start;
        kit::TDXSpriteEngine engine;
        engine.Add(s);
        engine.Move(c.ms);
        EXPECT_DOUBLE_EQ(s.AnimPos, c.pos) << c.count << " " << c.ms;
        EXPECT_DOUBLE_EQ(s.AnimSpeed, c.speed_after);
        EXPECT_DOUBLE_EQ(s.pos_seen, c.pos);
        EXPECT_EQ(s.moved_ms, c.ms);
    }
}

}  // namespace
