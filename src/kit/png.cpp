/*
 * Encodes RGB pixels to PNG in memory with stb_image_write and hands the bytes to
 * WriteFileAtomically. Each failure is reported through the error string instead of being thrown.
 * WritePng converts a surface's pixels into the triples that WritePngRgb24 expects.
 */
#include "kit/png.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "kit/atomic_file.h"
#include "kit/file_error.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace kit {

bool WritePngRgb24(const std::string& path, int width, int height, std::span<const std::uint8_t> rgb,
                   std::string* error) {
    // Needs at least width x height x 3 bytes: a 4 x 2 picture needs 24, and any extra bytes are
    // ignored.
    if (width <= 0 || height <= 0 ||
        rgb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        if (error) *error = "cannot write " + path + ": no picture to write";
        return false;
    }
    int size = 0;
    // The row stride is width * 3, so rows are packed with no padding between them.
    unsigned char* png = stbi_write_png_to_mem(rgb.data(), width * 3, width, height, 3, &size);
    if (!png) {
        if (error) *error = "cannot write " + path + ": out of memory";
        return false;
    }
    // Frees the encoder's buffer with std::free on every way out, including the FileError catch.
    const std::unique_ptr<unsigned char, void (*)(void*)> owned(png, std::free);
    try {
        WriteFileAtomically(path, std::span<const std::uint8_t>(png, static_cast<std::size_t>(size)));
    } catch (const FileError& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

bool WritePng(const std::string& path, const Surface& surface, std::string* error) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(surface.Pixels().size() * 3);
    for (Pixel p : surface.Pixels()) {
        rgb.push_back(RedOf(p));
        rgb.push_back(GreenOf(p));
        rgb.push_back(BlueOf(p));
    }
    return WritePngRgb24(path, surface.Width(), surface.Height(), rgb, error);
}

}  // namespace kit
