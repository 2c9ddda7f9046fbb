// The frame timer: ticks from the idle loop, reports LagCount, counts the frame rate.
#pragma once

#include <cstdint>

#include "kit/clock.h"

namespace kit {

class FrameTimer {
public:
    explicit FrameTimer(const Clock& clock) : clock_(clock), rate_start_ms_(clock.NowMs()) {}

    // Enabling a disabled timer restarts its clock: the first tick after it reports only the time since.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }

    // The longest LagCount, about 11.6 days. The game adds LagCount to millisecond counts that stop growing at a
    // limit of a few seconds; with a frame at most this long none of them can pass a 32-bit integer.
    static constexpr std::int32_t kMaxLagMs = 1000000000;

    // Called once per pass of the idle loop. Returns 0 when the timer is disabled (no tick), otherwise LagCount:
    // whole milliseconds since the previous tick (or since enabling), never below 1 nor above kMaxLagMs. The
    // frame-rate count moves on at every tick, whether or not the frame it starts can be drawn.
    std::int32_t Tick();

    // Whether a tick at now_ms (a reading of the timer's clock) would count time that has really passed: false
    // while the timer is on and no whole millisecond has gone by since its last tick or its enabling. A real loop
    // waits for it, since such a tick still counts a whole millisecond and the game would run ahead of the clock.
    bool DueAt(std::uint64_t now_ms) const { return !enabled_ || now_ms > last_tick_ms_; }

    // Frames per second, worked out whenever at least a second has passed since it was last worked out.
    std::int32_t FrameRate() const { return frame_rate_; }

private:
    const Clock& clock_;
    bool enabled_ = false;
    std::uint64_t last_tick_ms_ = 0;
    std::uint64_t rate_start_ms_;
    std::int32_t ticks_since_rate_ = 0;
    std::int32_t frame_rate_ = 0;
};

}  // namespace kit
