// The program's icon for desktop menus: the round hero before an infotron on a dark machine panel.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kIconSize = 128;

// The icon as PNG bytes, kIconSize pixels square, transparent outside its rounded panel.
std::vector<std::uint8_t> MakeIconPng();

}  // namespace assetgen
