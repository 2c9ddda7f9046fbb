#include "sim/exact_trig.h"

#include <bit>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// The arc's sine and cosine are worked out to the correctly rounded double, as the system's library gives
// them: the desktop game plays exactly as it did with std::sin and std::cos, and the browser's the same.
TEST(ExactTrig, EqualsTheSystemLibraryOnEveryAngleAnArcTakes) {
    int compared = 0;
    // An arc starts at a quarter turn and loses 0.006 rad per millisecond, frame by frame, until below 0.
    for (int lag = 1; lag <= 60; ++lag) {
        for (double a = std::numbers::pi / 2; a > -0.4; a -= 0.006 * lag) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(sim::ExactSin(a)), std::bit_cast<std::uint64_t>(std::sin(a)))
                << std::hexfloat << a;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(sim::ExactCos(a)), std::bit_cast<std::uint64_t>(std::cos(a)))
                << std::hexfloat << a;
            ++compared;
        }
    }
    EXPECT_GT(compared, 1000);
}

TEST(ExactTrig, StaysWithinHalfAUnitFarFromTheArc) {
    for (double a = -20; a < 20; a += 0.0137) {
        EXPECT_NEAR(sim::ExactSin(a), std::sin(a), std::abs(std::sin(a)) * 2e-16 + 1e-300) << a;
        EXPECT_NEAR(sim::ExactCos(a), std::cos(a), std::abs(std::cos(a)) * 2e-16 + 1e-300) << a;
        EXPECT_EQ(sim::ExactSin(-a), -sim::ExactSin(a)) << a;
        EXPECT_EQ(sim::ExactCos(-a), sim::ExactCos(a)) << a;
    }
    EXPECT_EQ(sim::ExactSin(0.0), 0.0);
    EXPECT_EQ(sim::ExactCos(0.0), 1.0);
    EXPECT_EQ(sim::ExactSin(std::numbers::pi / 2), 1.0);
    EXPECT_TRUE(std::isnan(sim::ExactSin(INFINITY)));
}

}  // namespace
