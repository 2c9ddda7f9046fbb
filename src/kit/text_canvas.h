// Text on the drawing surface: Liberation Sans (Arial's metrics) at the game's point sizes, 96 dots per inch,
// drawn with a clear brush. Text is bytes of an 8-bit character set (Latin-1).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kit/color.h"
#include "kit/glyph_source.h"
#include "kit/surface.h"

namespace kit {

class TextCanvas {
public:
    // Opens the font lazily; an empty path means where this build usually finds it (kit/glyph_source.h).
    explicit TextCanvas(std::string font_path = {});
    ~TextCanvas();
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    // False (with the reason) when no font could be opened; text is then not drawn and measures 0.
    bool Ok(std::string* error = nullptr);

    // Writes text with its top-left corner at (x, y), clipped to the surface.
    void TextOut(Surface& target, int x, int y, std::string_view text, int point_size, Rgb colour);
    // Renders every character of a size ahead, so that text drawn during play never allocates.
    void Preload(int point_size);
    // The width in pixels that TextOut advances over for this text.
    int TextWidth(std::string_view text, int point_size);

    // Where the font file was found; empty if none.
    const std::string& FontPath() const { return font_path_; }
    // Character c as drawn at a size (empty where there is no font), for writing the browser's glyph file.
    const Glyph& GlyphAt(int point_size, std::uint8_t c);

private:
    struct SizedFont {
        int point_size = 0;
        std::unique_ptr<GlyphSource> source;
        std::array<bool, 256> rendered{};
        std::array<Glyph, 256> glyphs;
    };

    SizedFont* FontOf(int point_size);
    const Glyph& GlyphOf(SizedFont& f, std::uint8_t c);

    std::string font_path_;
    std::string error_;
    std::vector<std::unique_ptr<SizedFont>> fonts_;
};

}  // namespace kit
