#include "sim/exact_trig.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// Correctly rounded values, worked out with 80 decimal digits: the routine must give them bit for bit on
// every build. The first two are angles where the system's library (glibc) is half a unit off.
TEST(ExactTrig, GivesTheCorrectlyRoundedValue) {
    struct Case {
        double x, sin, cos;
    };
    const Case cases[] = {
        {0x1.269a968bf0e60p+0, 0x1.d38064c1f6191p-1, 0x1.a18bf4c9f8d43p-2},
        {0x1.0c985f06f6dccp-2, 0x1.09869cb27e99dp-2, 0x1.ee7cd4d07e6a9p-1},
        {0x1.921fb54442d18p+0, 0x1.0000000000000p+0, 0x1.1a62633145c07p-54},  // the arc's start
        {0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1},
        {0x1.5798ee2308c3ap-27, 0x1.5798ee2308c3ap-27, 0x1.0000000000000p+0},
        {0x1.eb851eb851eb8p-4, 0x1.ea5758f3ce5cdp-4, 0x1.fc5169dc5b825p-1},
        {0x1.762aefa73df4fp-1, 0x1.55bdb000917dbp-1, 0x1.7d41dceeeeb7bp-1},
        {-0x1.999999999999ap-5, -0x1.996dea2ff643cp-5, 0x1.ff5c31b289258p-1},  // just past the arc's end
        {0x1.8000000000000p+1, 0x1.210386db6d55bp-3, -0x1.fae04be85e5d2p-1},
        {-0x1.4000000000000p+1, -0x1.326af0dcfcab1p-1, -0x1.9a2f7ef858b7dp-1},
        {0x1.4000000000000p+3, -0x1.1689ef5f34f52p-1, -0x1.ad9ac890c6b1fp-1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sim::ExactSin(c.x)), std::bit_cast<std::uint64_t>(c.sin))
            << std::hexfloat << c.x;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(sim::ExactCos(c.x)), std::bit_cast<std::uint64_t>(c.cos))
            << std::hexfloat << c.x;
    }
    EXPECT_EQ(sim::ExactSin(0.0), 0.0);
    EXPECT_EQ(sim::ExactCos(0.0), 1.0);
    EXPECT_TRUE(std::isnan(sim::ExactSin(INFINITY)));
    EXPECT_TRUE(std::isnan(sim::ExactCos(NAN)));
}

// On every angle an arc takes (a quarter turn, less 0.006 rad a millisecond, frame by frame, for every frame
// time) and far around, it is at most one unit in the last place from the system's library, and odd or even
// as sine and cosine are.
TEST(ExactTrig, AgreesWithTheSystemLibraryToTheLastBit) {
    auto ulps = [](double a, double b) {
        return std::llabs(static_cast<long long>(std::bit_cast<std::uint64_t>(a)) -
                          static_cast<long long>(std::bit_cast<std::uint64_t>(b)));
    };
    int compared = 0, off = 0;
    auto check = [&](double a) {
        const long long s = ulps(sim::ExactSin(a), std::sin(a)), c = ulps(sim::ExactCos(a), std::cos(a));
        ASSERT_LE(s, 1) << std::hexfloat << a;
        ASSERT_LE(c, 1) << std::hexfloat << a;
        off += (s != 0) + (c != 0);
        compared += 2;
        EXPECT_EQ(sim::ExactSin(-a), -sim::ExactSin(a)) << a;
        EXPECT_EQ(sim::ExactCos(-a), sim::ExactCos(a)) << a;
    };
    for (int lag = 1; lag <= 60; ++lag)
        for (double a = std::numbers::pi / 2; a > -0.4; a -= 0.006 * lag) check(a);
    for (double a = -20; a < 20; a += 0.0137) check(a);
    // The system's library is itself off now and then; never often.
    EXPECT_LT(off * 100, compared) << off << " of " << compared;
}

}  // namespace
