// Reading the committed fixtures in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assets/archive_reader.h"
#include "assets/picture.h"

namespace assets::testing {

inline std::string FixturePath(const std::string& name) {
    return std::string(BRAMBULON_SOURCE_DIR) + "/tests/assets/fixtures/" + name;
}

inline std::vector<std::uint8_t> ReadFixture(const std::string& name) { return ReadWholeFile(FixturePath(name)); }

// A binary PPM (P6, maxval 255) as a picture; ImageMagick writes exactly this header layout.
DecodedPicture ReadPpm(const std::vector<std::uint8_t>& bytes);

}  // namespace assets::testing
