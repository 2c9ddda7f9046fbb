// Reading a decimal number written in a script or a dump ("12", "-0.5", "1e3"), the whole text and nothing
// else, as std::from_chars reads it; the browser's C++ library has no from_chars for floating point.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kit {

std::optional<double> ParseDecimal(std::string_view s);

// The shortest text that reads back as v, as std::to_chars(first, last, v) writes it: plain or with an
// exponent, whichever is shorter (plain on a tie). The browser's C++ library has no to_chars for floating point.
std::string FormatShortest(double v);

}  // namespace kit
