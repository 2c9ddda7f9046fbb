// Colours of the 16-bit drawing surface.
#pragma once

#include <cstdint>

namespace kit {

// One pixel of the drawing surface: 5 bits red, 6 green, 5 blue.
using Pixel = std::uint16_t;

constexpr Pixel Rgb565(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Pixel>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A colour as the data files store it: 0x00BBGGRR.
constexpr Pixel Rgb565FromColorRef(std::uint32_t bgr) {
    return Rgb565(static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
                  static_cast<std::uint8_t>((bgr >> 16) & 0xFF));
}

// Expands a pixel back to 8 bits per channel, replicating the high bits so white stays 255.
constexpr std::uint8_t RedOf(Pixel p) { return static_cast<std::uint8_t>(((p >> 11) << 3) | ((p >> 11) >> 2)); }
constexpr std::uint8_t GreenOf(Pixel p) {
    return static_cast<std::uint8_t>((((p >> 5) & 0x3F) << 2) | (((p >> 5) & 0x3F) >> 4));
}
constexpr std::uint8_t BlueOf(Pixel p) { return static_cast<std::uint8_t>(((p & 0x1F) << 3) | ((p & 0x1F) >> 2)); }

// An 8-bit-per-channel colour for text and fills.
struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr Pixel To565() const { return Rgb565(r, g, b); }
};

}  // namespace kit
