// The browser's characters: every Latin-1 character of the game's text sizes as the desktop's FreeType draws
// them, written at build time by the desktop build and read by the browser build's text canvas.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/glyph_source.h"

namespace kit {

class TextCanvas;

inline constexpr const char* kGlyphFileName = "text.glyphs";
// The sizes the game writes in: the messages, the frame rate and the menus.
inline constexpr int kGlyphFileSizes[] = {10, 12, 14};

class GlyphFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The glyph file of `sizes` as `canvas` draws them.
std::vector<std::uint8_t> WriteGlyphFile(TextCanvas& canvas, std::span<const int> sizes);

// The characters of one size read back; throws GlyphFileError, naming `name`, for a damaged file.
class GlyphFileSize final : public GlyphSource {
public:
    // Null when the file holds no such size.
    static std::unique_ptr<GlyphFileSize> Read(std::span<const std::uint8_t> bytes, int point_size,
                                               const std::string& name);
    void Render(std::uint8_t c, Glyph& glyph) override;

private:
    std::vector<Glyph> glyphs_;  // characters 32..255
};

}  // namespace kit
