/*
 * A steady-clock reading taken when a RealClock is made becomes its zero, so NowMs counts
 * milliseconds since that object was made.
 */
#include "kit/clock.h"

#include <chrono>

namespace kit {

namespace {
std::uint64_t SteadyMs() {
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                          std::chrono::steady_clock::now().time_since_epoch())
                                          .count());
}
}  // namespace

RealClock::RealClock() : start_(SteadyMs()) {}

std::uint64_t RealClock::NowMs() const { return SteadyMs() - start_; }

}  // namespace kit
