#include "kit/decimal.h"

#include <charconv>
#include <cmath>
#include <random>

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The same numbers, and the same refusals, as std::from_chars, which the desktop build used before.
TEST(Decimal, ReadsWhatFromCharsReads) {
    for (const char* text : {"0", "12", "-3", "0.5", "-0.25", ".5", "5.", "1e3", "1E-2", "1234567.875", "-0",
                             "", "-", " 1", "1 ", "+1", "0x10", "1e", "abc", "1.2.3", "--1", "e5", "12a"}) {
        const std::string_view s(text);
        double want = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), want);
        const bool ok = !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
        const auto got = kit::ParseDecimal(s);
        ASSERT_EQ(got.has_value(), ok) << '"' << text << '"';
        if (ok) {
            EXPECT_EQ(*got, want) << text;
        }
    }
}

// The dumps' numbers: byte for byte what std::to_chars writes, on the values a dump holds (pixel positions,
// fractions of a move, times, big and tiny magnitudes) and on random doubles of every size.
TEST(Decimal, FormatsAsToCharsDoes) {
    std::vector<double> values = {0.0, -0.0, 1, -1, 10, 100, 1e15, 1e16, 1e21, 1e22, 123456789012.0, 0.1, 0.5, 1.5,
                                  -2.25, 1e-5, 1.25e-7, 3.14159, 40.0 * 99, 0.006 * 20, 1.0 / 3, 2.0 / 3, 5e-324,
                                  1.7976931348623157e308, 9007199254740993.0, 123.456, 99999.5, 1e5, 1e-4};
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) values.push_back(d);
        values.push_back(static_cast<double>(random() % 100000) / 64.0);
        values.push_back(static_cast<double>(random() % 4000) * 0.1);
    }
    for (double v : values) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v);
        EXPECT_EQ(kit::FormatShortest(v), std::string(buf, r.ptr)) << std::hexfloat << v;
    }
}

}  // namespace
