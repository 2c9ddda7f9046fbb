/*
 * Draws and measures text with glyphs rendered on first use. FontOf opens one glyph source per
 * point size and caches it, a failed one too, so a size that cannot open is never retried. GlyphOf
 * renders each byte once per size and keeps the result. TextOut blends each glyph's coverage into
 * the surface pixel by pixel and moves the pen by its advance; TextWidth sums the same advances.
 * error_ holds the reason reported when a font fails to open.
 */
#include "kit/text_canvas.h"

namespace kit {

TextCanvas::TextCanvas(std::string font_path) : font_path_(std::move(font_path)) {
    if (font_path_.empty()) font_path_ = DefaultFontPath(&error_);
}

TextCanvas::~TextCanvas() = default;

bool TextCanvas::Ok(std::string* error) {
    // Opening size 10 brings out a missing font before anything is drawn; once error_ is set, Ok
    // tries no further opens.
    if (error_.empty()) FontOf(10);
    if (error && !error_.empty()) *error = error_;
    return error_.empty();
}

TextCanvas::SizedFont* TextCanvas::FontOf(int point_size) {
    // A cached size whose open failed gives null at once rather than opening again.
    for (auto& f : fonts_)
        if (f->point_size == point_size) return f->source ? f.get() : nullptr;
    // An empty path means DefaultFontPath found no font, so there is nothing to open.
    if (font_path_.empty()) return nullptr;
    auto f = std::make_unique<SizedFont>();
    f->point_size = point_size;
    f->source = OpenGlyphSource(font_path_, point_size, &error_);
    fonts_.push_back(std::move(f));
    return fonts_.back()->source ? fonts_.back().get() : nullptr;
}

const Glyph& TextCanvas::GlyphOf(SizedFont& f, std::uint8_t c) {
    Glyph& g = f.glyphs[c];
    // The flag tells an unrendered slot from a glyph that is empty by nature, so neither is
    // rendered twice.
    if (f.rendered[c]) return g;
    f.rendered[c] = true;
    if (c >= 32) f.source->Render(c, g);  // control characters take no room and draw nothing
    return g;
}

const Glyph& TextCanvas::GlyphAt(int point_size, std::uint8_t c) {
    // One shared empty glyph stands in when the size has no font: no width, no height, no advance.
    static const Glyph kNone;
    SizedFont* f = FontOf(point_size);
    return f ? GlyphOf(*f, c) : kNone;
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
    // Starts at 32 because GlyphOf renders nothing below it.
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
