// Writing pictures as PNG files (screenshots, archive extraction, contact sheets).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "kit/surface.h"

namespace kit {

// Writes width x height pixels of 8-bit R, G, B triples, top row first. On failure returns false and says why.
bool WritePngRgb24(const std::string& path, int width, int height, std::span<const std::uint8_t> rgb,
                   std::string* error);

// Writes a 16-bit surface as a 24-bit PNG.
bool WritePng(const std::string& path, const Surface& surface, std::string* error);

}  // namespace kit
