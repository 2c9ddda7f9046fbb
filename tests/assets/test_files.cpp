/*
 * Parses ImageMagick's binary PPM fixtures into a DecodedPicture of packed 0xRRGGBB values, one
 * per pixel in file order, so they can be compared with what the decoders produce.
 */
#include "assets/test_files.h"

#include <sstream>
#include <stdexcept>

namespace assets::testing {

DecodedPicture ReadPpm(const std::vector<std::uint8_t>& bytes) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string magic;
    int maxval = 0;
    DecodedPicture pic;
    in >> magic >> pic.width >> pic.height >> maxval;
    // Skips the single whitespace byte after maxval so that tellg points at the first pixel byte.
    in.get();
    if (magic != "P6" || maxval != 255) throw std::runtime_error("not an 8-bit P6 PPM");
    const auto start = static_cast<std::size_t>(in.tellg());
    const std::size_t count = static_cast<std::size_t>(pic.width) * pic.height;
    // Checked before any pixel is read, so a short file throws instead of reading past the buffer.
    if (bytes.size() < start + 3 * count) throw std::runtime_error("PPM cut short");
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* p = bytes.data() + start + 3 * i;
        pic.rgb.push_back((std::uint32_t{p[0]} << 16) | (p[1] << 8) | p[2]);
    }
    return pic;
}

}  // namespace assets::testing
