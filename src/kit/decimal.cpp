#include "kit/decimal.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kit {

std::optional<double> ParseDecimal(std::string_view s) {
    // strtod takes more than from_chars does: leading blanks, a plus sign, hexadecimal. Those are refused here.
    std::size_t i = s.empty() || s[0] != '-' ? 0 : 1;
    if (i >= s.size()) return std::nullopt;
    const bool hex = s.size() > i + 1 && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X');
    if (hex || !(std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || std::isalpha(static_cast<unsigned char>(s[i]))))
        return std::nullopt;
    const std::string text(s);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

std::string FormatShortest(double v) {
    if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    // The fewest significant digits that read back as v, correctly rounded.
    char buf[512];  // room for every digit of the largest double written plainly
    int precision = 1;
    for (; precision < 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, v);
    const std::string text(buf);
    const bool negative = text[0] == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (text[i] != '.') digits += text[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(text.c_str() + e + 1);
    const int n = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (n > 1) scientific += "." + digits.substr(1);
    char exp_text[16];
    std::snprintf(exp_text, sizeof exp_text, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exp_text;

    std::string plain;
    if (exponent >= n - 1) plain = digits + std::string(static_cast<std::size_t>(exponent - (n - 1)), '0');
    else if (exponent >= 0) plain = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                                    digits.substr(static_cast<std::size_t>(exponent + 1));
    else plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;

    if (scientific.size() < plain.size()) return (negative ? "-" : "") + scientific;
    // A whole number written plainly is written exactly, every digit of it, as %.0f does.
    if (exponent >= n - 1) {
        std::snprintf(buf, sizeof buf, "%.0f", std::fabs(v));
        plain = buf;
    }
    return (negative ? "-" : "") + plain;
}

}  // namespace kit
