// A decoded picture: 8 bits per channel, before it is converted for the 16-bit surface.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;  // 0x00RRGGBB, top row first, width x height values

    bool Empty() const { return width == 0 || height == 0; }
    std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace assets
