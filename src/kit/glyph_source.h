// Where the text canvas gets its characters: FreeType through SDL2_ttf on the desktop, and in the browser the
// same characters rendered at build time by the desktop's FreeType into a glyph file (kit/glyph_file.h), so
// that text looks and measures alike to the pixel in both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

struct Glyph {
    int advance = 0;
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // width x height, 0..255
};

// One font at one point size (96 dots per inch).
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // Fills in character c (32..255 of Latin-1); a character the font lacks keeps an empty glyph.
    virtual void Render(std::uint8_t c, Glyph& glyph) = 0;
};

// The font file of this build where it is usually found; empty, with the reason, if none.
std::string DefaultFontPath(std::string* error);
// Opens the font at `path` at a size; null, with the reason, when it cannot.
std::unique_ptr<GlyphSource> OpenGlyphSource(const std::string& path, int point_size, std::string* error);

}  // namespace kit
