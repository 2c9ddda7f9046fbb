/*
 * Renders single 8-bit characters of a TrueType font into coverage maps through SDL_ttf.
 * DefaultFontPath picks the first readable Liberation Sans file from fixed locations.
 * OpenGlyphSource starts the font engine, opens the font at the given point size at 96 dpi, and
 * wraps it in TtfGlyphs, whose destructor closes the font and releases its engine start. Render
 * fills a Glyph with the character's advance and an alpha mask of it drawn in white.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>

#include "kit/glyph_source.h"

namespace kit {

namespace {

constexpr int kDpi = 96;

const char* const kFontCandidates[] = {
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/liberation/LiberationSans-Regular.ttf",
    "/usr/share/fonts/liberation-sans/LiberationSans-Regular.ttf",
    "/usr/local/share/fonts/LiberationSans-Regular.ttf",
};

bool Readable(const std::string& path) { return std::ifstream(path).good(); }

class TtfGlyphs final : public GlyphSource {
public:
    TtfGlyphs(TTF_Font* font) : font_(font) {}
    ~TtfGlyphs() override {
        TTF_CloseFont(font_);
        TTF_Quit();
    }
    // The object owns the font and closes it in its destructor, so a copy would close it twice.
    TtfGlyphs(const TtfGlyphs&) = delete;
    TtfGlyphs& operator=(const TtfGlyphs&) = delete;

    void Render(std::uint8_t c, Glyph& g) override {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // A failed metrics lookup leaves g.advance as it was.
        if (TTF_GlyphMetrics(font_, c, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
        const char text[2] = {static_cast<char>(c), 0};
        // Drawn in opaque white, so only the alpha channel carries the shape.
        SDL_Surface* rendered = TTF_RenderText_Blended(font_, text, SDL_Color{255, 255, 255, 255});
        if (!rendered) return;
        // Converted to ARGB8888 so each pixel is one 32-bit word with alpha in its top byte,
        // whatever format SDL_ttf returned.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) return;
        g.width = argb->w;
        g.height = argb->h;
        g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
        SDL_LockSurface(argb);
        for (int y = 0; y < g.height; ++y) {
            // Rows lie pitch bytes apart, which may be more than width times four.
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                     static_cast<std::ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < g.width; ++x)
                g.coverage[static_cast<std::size_t>(y) * g.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    }

private:
    TTF_Font* font_;
};

}  // namespace

std::string DefaultFontPath(std::string* error) {
    for (const char* candidate : kFontCandidates)
        if (Readable(candidate)) return candidate;
    // error may be null; the empty path is then the only sign of failure.
    if (error) *error = "cannot find the font Liberation Sans (package fonts-liberation)";
    return {};
}

std::unique_ptr<GlyphSource> OpenGlyphSource(const std::string& path, int point_size, std::string* error) {
    // The font engine counts its starts: each open font holds one.
    if (TTF_Init() != 0) {
        if (error) *error = std::string("cannot start the font engine: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFontDPI(path.c_str(), point_size, kDpi, kDpi);
    if (!font) {
        if (error) *error = "cannot open the font " + path + ": " + TTF_GetError();
        TTF_Quit();
        return nullptr;
    }
    // The game's text is measured and drawn glyph by glyph without kerning, so width and drawing agree.
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    return std::make_unique<TtfGlyphs>(font);
}

}  // namespace kit
