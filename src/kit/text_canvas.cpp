#include "kit/text_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <fstream>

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

}  // namespace

TextCanvas::TextCanvas(std::string font_path) : font_path_(std::move(font_path)) {
    if (font_path_.empty()) {
        for (const char* candidate : kFontCandidates) {
            if (Readable(candidate)) {
                font_path_ = candidate;
                break;
            }
        }
    }
    if (font_path_.empty()) {
        error_ = "cannot find the font Liberation Sans (package fonts-liberation)";
        return;
    }
    if (TTF_Init() != 0) {
        error_ = std::string("cannot start the font engine: ") + TTF_GetError();
        return;
    }
    initialised_ = true;
}

TextCanvas::~TextCanvas() {
    for (auto& f : fonts_)
        if (f->font) TTF_CloseFont(static_cast<TTF_Font*>(f->font));
    if (initialised_) TTF_Quit();
}

bool TextCanvas::Ok(std::string* error) {
    if (error_.empty() && initialised_) FontOf(10);
    if (error && !error_.empty()) *error = error_;
    return error_.empty();
}

TextCanvas::SizedFont* TextCanvas::FontOf(int point_size) {
    for (auto& f : fonts_)
        if (f->point_size == point_size) return f->font ? f.get() : nullptr;
    if (!initialised_) return nullptr;
    auto f = std::make_unique<SizedFont>();
    f->point_size = point_size;
    TTF_Font* font = TTF_OpenFontDPI(font_path_.c_str(), point_size, kDpi, kDpi);
    if (!font) {
        error_ = "cannot open the font " + font_path_ + ": " + TTF_GetError();
    } else {
        // The game's text is measured and drawn glyph by glyph without kerning, so width and drawing agree.
        TTF_SetFontKerning(font, 0);
        TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
    }
    f->font = font;
    fonts_.push_back(std::move(f));
    return font ? fonts_.back().get() : nullptr;
}

const TextCanvas::Glyph& TextCanvas::GlyphOf(SizedFont& f, std::uint8_t c) {
    Glyph& g = f.glyphs[c];
    if (g.rendered) return g;
    g.rendered = true;
    if (c < 32) return g;  // control characters take no room and draw nothing
    auto* font = static_cast<TTF_Font*>(f.font);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics(font, c, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
    const char text[2] = {static_cast<char>(c), 0};
    SDL_Surface* rendered = TTF_RenderText_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return g;
    g.width = argb->w;
    g.height = argb->h;
    g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
    SDL_LockSurface(argb);
    for (int y = 0; y < g.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < g.width; ++x)
            g.coverage[static_cast<std::size_t>(y) * g.width + x] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return g;
}

void TextCanvas::TextOut(Surface& target, int x, int y, std::string_view text, int point_size, Rgb colour) {
    if (target.Blind()) return;
    SizedFont* f = FontOf(point_size);
    if (!f) return;
    int pen = x;
    for (char ch : text) {
        const Glyph& g = GlyphOf(*f, static_cast<std::uint8_t>(ch));
        for (int gy = 0; gy < g.height; ++gy)
            for (int gx = 0; gx < g.width; ++gx)
                target.BlendPixel(pen + gx, y + gy, colour, g.coverage[static_cast<std::size_t>(gy) * g.width + gx]);
        pen += g.advance;
    }
}

void TextCanvas::Preload(int point_size) {
    SizedFont* f = FontOf(point_size);
    if (!f) return;
    for (int c = 32; c < 256; ++c) GlyphOf(*f, static_cast<std::uint8_t>(c));
}

int TextCanvas::TextWidth(std::string_view text, int point_size) {
    SizedFont* f = FontOf(point_size);
    if (!f) return 0;
    int width = 0;
    for (char ch : text) width += GlyphOf(*f, static_cast<std::uint8_t>(ch)).advance;
    return width;
}

}  // namespace kit
