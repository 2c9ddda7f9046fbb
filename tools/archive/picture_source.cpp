/*
 * Turns a BMP or PNG file's bytes into a DecodedPicture of 0x00RRGGBB pixels for packing.
 * ReadPictureFile chooses the decoder by the file's first bytes: PNG goes through stb_image, BMP
 * through the archive's own bitmap decoder, and anything else is refused. Every error becomes a
 * std::runtime_error naming the path.
 */
#include "archive/picture_source.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <stb/stb_image.h>

#include "assets/archive_error.h"
#include "assets/dib.h"

namespace archive_tool {

namespace {

constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix) {
    return bytes.size() >= prefix.size() && std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

assets::DecodedPicture ReadPng(const std::string& path, std::span<const std::uint8_t> bytes) {
    // stb takes the length as an int, so longer input is refused before the cast.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) throw std::runtime_error(path + ": PNG file too large");
    int width = 0, height = 0, channels = 0;
    // Asking for 3 channels makes stb return packed RGB bytes with any alpha dropped; the
    // unique_ptr frees them on every exit, including the throws below.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 3),
        stbi_image_free);
    if (!pixels) throw std::runtime_error(path + ": cannot read the PNG file: " + stbi_failure_reason());
    if (width > assets::kMaxPictureSide || height > assets::kMaxPictureSide ||
        static_cast<std::int64_t>(width) * height > assets::kMaxPicturePixels)
        throw std::runtime_error(path + ": picture too large");
    assets::DecodedPicture pic;
    pic.width = width;
    pic.height = height;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    pic.rgb.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const stbi_uc* p = pixels.get() + 3 * i;
        // Packs each R, G, B triple into one 0x00RRGGBB word.
        pic.rgb[i] = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    return pic;
}

}  // namespace

assets::DecodedPicture ReadPictureFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    if (StartsWith(bytes, kPngSignature)) return ReadPng(path, bytes);
    // BMP files begin with the two bytes 'B' 'M'.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        try {
            return assets::DecodeBitmapFile(bytes);
        } catch (const assets::ArchiveError& e) {
            throw std::runtime_error(path + ": " + e.what() + " (" + e.Detail() + ")");
        }
    }
    throw std::runtime_error(path + ": neither a BMP nor a PNG file");
}

}  // namespace archive_tool
