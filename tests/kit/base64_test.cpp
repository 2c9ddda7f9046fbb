/*
 * Checks that EncodeBase64 and DecodeBase64 round-trip inputs needing zero, one or two padding
 * characters, including zero and high bytes, and that DecodeBase64 refuses bad padding, stray
 * characters, text after padding and inner spaces.
 */
#include "kit/base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(Base64, EncodesAndDecodesEveryPaddingLength) {
    const struct {
        std::string bytes, text;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {std::string("\0\xff\x10", 3), "AP8Q"}};
    for (const auto& c : cases) {
        EXPECT_EQ(kit::EncodeBase64(Bytes(c.bytes)), c.text);
        EXPECT_EQ(kit::DecodeBase64(c.text), Bytes(c.bytes)) << c.text;
    }
}

TEST(Base64, RefusesWhatIsNotBase64) {
    for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "Zm=v", "Zg =="})
        EXPECT_FALSE(kit::DecodeBase64(text)) << text;
}

}  // namespace
