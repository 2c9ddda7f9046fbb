#include "kit/latin1.h"

#include <gtest/gtest.h>

namespace {

TEST(Latin1FromUtf8, KeepsLatin1AndDropsWhatItCannotHold) {
    const std::pair<std::string, std::string> cases[] = {
        {"abc", "abc"},
        {"caf\xC3\xA9", "caf\xE9"},                 // e-acute
        {"\xC2\xA0\xC3\xBF", "\xA0\xFF"},          // the first and last of the upper half
        {"\xE2\x82\xAC!", "!"},                     // the euro sign lies beyond Latin-1
        {"\xF0\x9F\x98\x80x", "x"},                 // so does an emoji
        {"\xC3", ""},                               // cut off
        {"\xC3(", "("},                             // broken
        {"\xC1\x81", ""},                           // an overlong ASCII letter is no Latin-1 character
        {std::string("a\0b", 3), "ab"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(kit::Latin1FromUtf8(in), out) << in;
}

}  // namespace
