#include "kit/frame_timer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(FrameTimer, DisabledTimerDoesNotTickAndEnablingRestartsItsClock) {
    kit::VirtualClock clock(500);
    kit::FrameTimer timer(clock);
    EXPECT_EQ(timer.Tick(), 0);
    clock.Advance(1000);
    timer.SetEnabled(true);
    clock.Advance(17);
    EXPECT_EQ(timer.Tick(), 17);
    // Enabling again while on changes nothing; off and on restarts.
    clock.Advance(10);
    timer.SetEnabled(true);
    clock.Advance(10);
    EXPECT_EQ(timer.Tick(), 20);
    clock.Advance(50);
    timer.SetEnabled(false);
    timer.SetEnabled(true);
    clock.Advance(3);
    EXPECT_EQ(timer.Tick(), 3);
    EXPECT_FALSE(timer.DueAt(clock.NowMs()));
    EXPECT_EQ(timer.Tick(), 1);  // the same millisecond still counts 1
    EXPECT_TRUE(timer.DueAt(clock.NowMs() + 1));
    // A timer switched off and on again within the millisecond is not due either; one that is off always is.
    clock.Advance(5);
    timer.SetEnabled(false);
    EXPECT_TRUE(timer.DueAt(clock.NowMs()));
    timer.SetEnabled(true);
    EXPECT_FALSE(timer.DueAt(clock.NowMs()));
}

TEST(FrameTimer, FrameRateIsCountedOverEachSecondOrMore) {
    kit::VirtualClock clock;
    kit::FrameTimer timer(clock);
    timer.SetEnabled(true);
    EXPECT_EQ(timer.FrameRate(), 0);
    for (int i = 0; i < 60; ++i) {
        clock.Advance(i == 59 ? 1000 - 59 * 16 : 16);
        timer.Tick();
    }
    EXPECT_EQ(timer.FrameRate(), 60);
    // 7 ticks over 1400 ms: round(7000 / 1400) = 5.
    for (int i = 0; i < 7; ++i) {
        clock.Advance(200);
        timer.Tick();
    }
    EXPECT_EQ(timer.FrameRate(), 5);
    // Switching screens turns the timer off and on; the count goes on across it.
    for (int i = 0; i < 20; ++i) {
        clock.Advance(100);
        timer.Tick();
        if (i % 5 == 4) {
            timer.SetEnabled(false);
            timer.SetEnabled(true);
        }
    }
    EXPECT_EQ(timer.FrameRate(), 10);
}

TEST(FrameTimer, ALongPauseCountsAsTheLongestLagAtMost) {
    kit::VirtualClock clock;
    kit::FrameTimer timer(clock);
    timer.SetEnabled(true);
    constexpr std::uint64_t kMonthMs = 30ull * 24 * 3600 * 1000;
    for (const std::uint64_t elapsed : {std::uint64_t{999999999}, std::uint64_t{1000000000},
                                        std::uint64_t{1000000001}, std::uint64_t{0x80000000}, kMonthMs}) {
        clock.Advance(elapsed);
        EXPECT_EQ(timer.Tick(), static_cast<std::int32_t>(std::min<std::uint64_t>(elapsed, kit::FrameTimer::kMaxLagMs)))
            << elapsed;
    }
}

}  // namespace
