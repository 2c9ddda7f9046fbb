/*
 * Thin wrappers over cairo and FreeType that every picture uses. Colours travel as packed 0xRRGGBB
 * integers and are split into 0..1 channels only when handed to cairo. The shape helpers draw with
 * fixed light from the top left. Fonts are opened lazily from fixed files into a process-wide
 * cache that ReleaseFonts tears down. Text helpers build on UseFont having chosen a face and size
 * first. Random is a splitmix64 generator, so a given seed always yields the same sequence and
 * therefore the same pixels.
 */
#include "paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace assetgen {

namespace {

// Extracts one 8-bit channel at the given bit shift and scales it to 0..1; for example, shift 16
// of 0x80FF00 gives 128/255.
double Channel(std::uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFF) / 255.0; }

// Inverse of Channel: each value is clamped to 0..1, rounded to the nearest 0..255 step and packed
// back as 0xRRGGBB.
std::uint32_t Pack(double r, double g, double b) {
    // Clamping first means Mix with t outside 0..1 still yields a valid colour instead of
    // wrapping.
    auto c = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}

}  // namespace

// Sets a solid source; alpha is passed through unchanged, so cairo decides what happens outside
// 0..1.
void SetColor(cairo_t* cr, std::uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), alpha);
}

// Adds a gradient stop with the same channel split as SetColor.
void AddStop(cairo_pattern_t* pattern, double offset, std::uint32_t rgb, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, Channel(rgb, 16), Channel(rgb, 8), Channel(rgb, 0), alpha);
}

// Linear blend per channel. For example, Mix(0x000000, 0xFFFFFF, 0.5) gives 127.5 per channel,
// rounded to 128, which is 0x808080.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t) {
    return Pack(Channel(a, 16) + (Channel(b, 16) - Channel(a, 16)) * t,
                Channel(a, 8) + (Channel(b, 8) - Channel(a, 8)) * t, Channel(a, 0) + (Channel(b, 0) - Channel(a, 0)) * t);
}

// Both lighten and darken are Mix towards a fixed end, so an amount of 1 gives pure white or
// black.
std::uint32_t Lighten(std::uint32_t rgb, double amount) { return Mix(rgb, 0xFFFFFF, amount); }
std::uint32_t Darken(std::uint32_t rgb, double amount) { return Mix(rgb, 0x000000, amount); }

// Adds a closed sub-path only; the caller fills or strokes it.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the smaller side, so a 10×4 plate with radius 5 gets radius 2,
    // which gives fully round ends.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // A radius of zero or less, which includes a zero or negative width or height, falls back to a
    // plain rectangle.
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // The corners go clockwise in cairo's y-down space, starting at the top right; cairo_arc joins
    // each arc to the last with a straight edge.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Consumes the current path: it fills it with a gradient running from y0 to y1 and leaves no path
// behind.
void FillVertical(cairo_t* cr, double y0, double y1, std::uint32_t top, std::uint32_t bottom) {
    // The gradient depends only on y, so its x coordinates are irrelevant and set to zero.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(gradient, 0, top);
    AddStop(gradient, 1, bottom);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    // Safe to destroy here: cairo_set_source took its own reference, and the fill has already been
    // done.
    cairo_pattern_destroy(gradient);
}

// Draws two rounded shapes. The full-size outer one carries a diagonal light-to-dark gradient. The
// face inset by bevel covers it, so only a bevel-wide rim of the diagonal shows.
void BevelPlate(cairo_t* cr, double x, double y, double w, double h, double radius, std::uint32_t base, double bevel) {
    // Outer edge: light along the top left, shadow along the bottom right.
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + w, y + h);
    AddStop(edge, 0, Lighten(base, 0.55));
    AddStop(edge, 0.5, base);
    AddStop(edge, 1, Darken(base, 0.6));
    RoundedRect(cr, x, y, w, h, radius);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
    // Face.
    RoundedRect(cr, x + bevel, y + bevel, w - 2 * bevel, h - 2 * bevel, std::max(0.0, radius - bevel / 2));
    // The face radius shrinks by half the bevel so its corners stay close to parallel with the
    // outer ones.
    FillVertical(cr, y + bevel, y + h - bevel, Lighten(base, 0.12), Darken(base, 0.12));
}

// Three layers: a body gradient whose focal point is moved up and left, a faint rim glow at the
// lower right, and a white specular spot.
void Sphere(cairo_t* cr, double cx, double cy, double r, std::uint32_t base) {
    // The inner circle centre sits at (-0.35r, -0.4r) from the middle, which puts the brightest
    // point of the body up and to the left.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    AddStop(body, 0, Lighten(base, 0.45));
    AddStop(body, 0.55, base);
    AddStop(body, 1, Darken(base, 0.65));
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // Rim light from below right, a hint of the surroundings.
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx + r * 0.5, cy + r * 0.55, 0, cx + r * 0.5, cy + r * 0.55,
                                                       r * 0.6);
    // The rim stop fades from 0.35 alpha to fully transparent, so it only tints the lower right
    // quadrant of the body.
    AddStop(rim, 0, Lighten(base, 0.2), 0.35);
    AddStop(rim, 1, base, 0.0);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    // The highlight sits near the focal point of the body gradient, so it lines up with the lit
    // side.
    Glow(cr, cx - r * 0.38, cy - r * 0.42, r * 0.32, 0xFFFFFF, 0.85);
}

// A radial fade with a knee: full alpha at the centre, 55% of it at 0.4r, and nothing at r.
void Glow(cairo_t* cr, double cx, double cy, double r, std::uint32_t rgb, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(glow, 0, rgb, alpha);
    AddStop(glow, 0.4, rgb, alpha * 0.55);
    AddStop(glow, 1, rgb, 0);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

namespace {

// The font folder is fixed rather than looked up, so the same files are read on every machine that
// has them installed there.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/liberation/";

// A cache indexed by the Font enum value: slot i holds the FreeType face and the cairo face built
// from it.
struct FontFiles {
    FT_Library library = nullptr;
    std::array<FT_Face, 6> faces{};
    std::array<cairo_font_face_t*, 6> cairo_faces{};
};

// A function-local static, so the cache is created on first use and shared by all calls.
FontFiles& Fonts() {
    static FontFiles fonts;
    return fonts;
}

// Maps each Font to its file name; the trailing return only runs for a value outside the enum.
const char* FontFile(Font font) {
    switch (font) {
        case Font::kSans: return "LiberationSans-Regular.ttf";
        case Font::kSansBold: return "LiberationSans-Bold.ttf";
        case Font::kSansItalic: return "LiberationSans-Italic.ttf";
        case Font::kSerifBold: return "LiberationSerif-Bold.ttf";
        case Font::kMono: return "LiberationMono-Regular.ttf";
        case Font::kMonoBold: return "LiberationMono-Bold.ttf";
    }
    return "LiberationSans-Regular.ttf";
}

// Loads a face on first request and returns the cached cairo face afterwards. FreeType itself
// starts lazily, with the first face.
cairo_font_face_t* FaceOf(Font font) {
    FontFiles& fonts = Fonts();
    const auto index = static_cast<std::size_t>(font);
    if (fonts.cairo_faces[index] != nullptr) {
        return fonts.cairo_faces[index];
    }
    // Failure to start FreeType or to open the file throws, so a missing font stops generation
    // instead of silently changing pixels.
    if (fonts.library == nullptr && FT_Init_FreeType(&fonts.library) != 0) {
        throw std::runtime_error("cannot start FreeType");
    }
    const std::string path = std::string(kFontDir) + FontFile(font);
    if (FT_New_Face(fonts.library, path.c_str(), 0, &fonts.faces[index]) != 0) {
        throw std::runtime_error("cannot read the font " + path + " (install fonts-liberation)");
    }
    // The cairo face wraps the FreeType face without owning it. The FT face must therefore outlive
    // it, which is the order ReleaseFonts keeps.
    fonts.cairo_faces[index] = cairo_ft_font_face_create_for_ft_face(fonts.faces[index], 0);
    return fonts.cairo_faces[index];
}

}  // namespace

// Calls FaceOf, so it can throw on the first use of a face whose file is missing.
void UseFont(cairo_t* cr, Font font, double size) {
    cairo_set_font_face(cr, FaceOf(font));
    cairo_set_font_size(cr, size);
    // Unhinted outlines with grey anti-aliasing: the same pixels whatever the machine's font settings say.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// The teardown order matters: drop the cairo faces, then clear cairo's static caches, which may
// still hold them, before freeing the FreeType faces they wrap, and free the library last. Every
// slot is reset to nullptr, so a later UseFont loads the face again.
void ReleaseFonts() {
    FontFiles& fonts = Fonts();
    for (std::size_t i = 0; i < fonts.faces.size(); ++i) {
        if (fonts.cairo_faces[i] != nullptr) {
            cairo_font_face_destroy(fonts.cairo_faces[i]);
            fonts.cairo_faces[i] = nullptr;
        }
    }
    cairo_debug_reset_static_data();
    for (FT_Face& face : fonts.faces) {
        if (face != nullptr) {
            FT_Done_Face(face);
            face = nullptr;
        }
    }
    if (fonts.library != nullptr) {
        FT_Done_FreeType(fonts.library);
        fonts.library = nullptr;
    }
}

// Copies to std::string only to get a NUL-terminated buffer for cairo. Returns x_advance, which is
// the pen movement including side bearings, rather than the ink width.
double TextWidth(cairo_t* cr, std::string_view text) {
    const std::string s(text);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    return extents.x_advance;
}

// Measures again after drawing, so the return value uses the same font state as TextWidth.
double DrawText(cairo_t* cr, std::string_view text, double x, double y, std::uint32_t rgb) {
    const std::string s(text);
    SetColor(cr, rgb);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, s.c_str());
    // Showing text leaves the pen at the end of the line: an arc drawn next would begin with a line from there.
    cairo_new_path(cr);
    return TextWidth(cr, text);
}

// Centres by advance, so text with uneven side bearings can look slightly off centre.
void DrawTextCentered(cairo_t* cr, std::string_view text, double cx, double y, std::uint32_t rgb) {
    DrawText(cr, text, cx - TextWidth(cr, text) / 2, y, rgb);
}

// Three passes over the same glyph outline: a black shadow offset down and right by outline_width
// + 1, a stroked outline, and a gradient fill.
void DrawTitleText(cairo_t* cr, std::string_view text, double x, double y, std::uint32_t fill_top,
                   std::uint32_t fill_bottom, std::uint32_t outline, double outline_width) {
    const std::string s(text);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // Shadow.
    cairo_move_to(cr, x + outline_width + 1, y + outline_width + 1);
    cairo_text_path(cr, s.c_str());
    SetColor(cr, 0x000000, 0.55);
    cairo_fill(cr);
    // Outline.
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke is twice the requested width because half of it falls inside the glyphs, where
    // the fill that follows covers it.
    cairo_set_line_width(cr, outline_width * 2);
    SetColor(cr, outline);
    // stroke_preserve keeps the outline path, so the fill below reuses it without calling
    // cairo_text_path again.
    cairo_stroke_preserve(cr);
    // Fill with a gradient over the letters' height.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y - font.ascent, 0, y);
    AddStop(gradient, 0, fill_top);
    AddStop(gradient, 1, fill_bottom);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// Splits first on newlines into paragraphs, then packs space-separated words greedily. Each
// paragraph adds at least one line, so empty text gives one empty line.
std::vector<std::string> WrapText(cairo_t* cr, std::string_view text, double width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Using <= lets a trailing "\n" produce a final empty paragraph: "a\n" gives the lines "a" and
    // "".
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            std::size_t next = paragraph.find(' ', pos);
            if (next == std::string_view::npos) next = paragraph.size();
            const std::string word(paragraph.substr(pos, next - pos));
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A word is only moved to a new line when the current line already holds something, so
            // a single word wider than width stays on its own line and overflows.
            if (!line.empty() && TextWidth(cr, candidate) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            // Skips the space; after the last word pos becomes size + 1, which ends the loop.
            pos = next + 1;
        }
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// One splitmix64 step: the state advances by a fixed odd constant, then the value goes through two
// xor-shift-and-multiply rounds and a final xor-shift.
std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits and scales by 2^-53, so the result lies in [0, 1) with evenly spaced
// steps.
double Random::Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
// The result inherits Uniform's half-open range: lo can come out, hi cannot.
double Random::Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
// The result is Next() modulo the count of values, plus lo; for example, Int(1, 6) reduces modulo
// 6 and adds 1, giving 1 to 6.
int Random::Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1)); }

}  // namespace assetgen
