// The game's text is 8-bit Latin-1; typed text and scripts arrive in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kit {

// The Latin-1 bytes of UTF-8 text. Characters beyond Latin-1, NUL and broken sequences are dropped.
std::string Latin1FromUtf8(std::string_view utf8);

}  // namespace kit
