// Reading the pictures and sounds that `pack` puts into an archive.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "assets/picture.h"

namespace archive_tool {

// A BMP file (any variant the archive reader decodes) or a PNG file, told apart by their first bytes. PNG
// transparency is dropped: archives key out a colour instead. Throws std::runtime_error naming `path`.
assets::DecodedPicture ReadPictureFile(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace archive_tool
