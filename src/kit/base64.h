// Binary data as text in a line of a script (the saved files a recording starts from).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

std::string EncodeBase64(std::span<const std::uint8_t> bytes);
// The bytes of standard base64 text with its padding; nullopt for anything else.
std::optional<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);

}  // namespace kit
