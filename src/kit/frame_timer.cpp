/*
 * Turns readings of the given clock into a LagCount for each frame and a frame-rate figure
 * recomputed about once a second.
 */
#include "kit/frame_timer.h"

#include <cmath>

namespace kit {

void FrameTimer::SetEnabled(bool enabled) {
    // Only LagCount restarts; the frame-rate count goes on across screen switches.
    if (enabled && !enabled_) last_tick_ms_ = clock_.NowMs();
    enabled_ = enabled;
}

std::int32_t FrameTimer::Tick() {
    if (!enabled_) return 0;
    const std::uint64_t now = clock_.NowMs();
    const std::uint64_t elapsed = now - last_tick_ms_;
    last_tick_ms_ = now;

    ++ticks_since_rate_;
    const std::uint64_t rate_elapsed = now - rate_start_ms_;
    if (rate_elapsed >= 1000) {
        // The rate is ticks per elapsed second, rounded: 59 ticks over 1003 ms gives 58.8, so 59.
        frame_rate_ = static_cast<std::int32_t>(
            std::lround(static_cast<double>(ticks_since_rate_) * 1000.0 / static_cast<double>(rate_elapsed)));
        ticks_since_rate_ = 0;
        rate_start_ms_ = now;
    }
    // Two ticks within one millisecond still report 1, so each enabled tick reports at least 1.
    if (elapsed < 1) return 1;
    if (elapsed > static_cast<std::uint64_t>(kMaxLagMs)) return kMaxLagMs;
    return static_cast<std::int32_t>(elapsed);
}

}  // namespace kit
