// Small drawing helpers shared by every picture of the generator: colours, shapes with light from the top left,
// Liberation fonts, text, and a seeded random source so that every run draws the same pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// Colours are 0xRRGGBB.
void SetColor(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, std::uint32_t rgb, double alpha = 1.0);
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, double t);  // t = 0 gives a
std::uint32_t Lighten(std::uint32_t rgb, double amount);        // towards white
std::uint32_t Darken(std::uint32_t rgb, double amount);         // towards black

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// A plate with a bevel: lit top and left edges, shaded bottom and right edges, a soft vertical gradient.
void BevelPlate(cairo_t* cr, double x, double y, double w, double h, double radius, std::uint32_t base,
                double bevel = 3.0);

// A shaded sphere lit from the top left, with a specular highlight.
void Sphere(cairo_t* cr, double cx, double cy, double r, std::uint32_t base);

// A soft round glow that fades to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, std::uint32_t rgb, double alpha);

// Fills the current path with a top-to-bottom gradient.
void FillVertical(cairo_t* cr, double y0, double y1, std::uint32_t top, std::uint32_t bottom);

enum class Font { kSans, kSansBold, kSansItalic, kSerifBold, kMono, kMonoBold };

// Selects one of the Liberation faces, read straight from its file so that the output never depends on the
// machine's font configuration. size is the em size in pixels.
void UseFont(cairo_t* cr, Font font, double size);
// Releases the faces; the generator calls it once before it ends.
void ReleaseFonts();

double TextWidth(cairo_t* cr, std::string_view text);
// Text with its baseline at y; it leaves no current point behind. Returns the advance.
double DrawText(cairo_t* cr, std::string_view text, double x, double y, std::uint32_t rgb);
void DrawTextCentered(cairo_t* cr, std::string_view text, double cx, double y, std::uint32_t rgb);
// Text with a dark outline and a drop shadow, for titles drawn over busy backgrounds.
void DrawTitleText(cairo_t* cr, std::string_view text, double x, double y, std::uint32_t fill_top,
                   std::uint32_t fill_bottom, std::uint32_t outline, double outline_width);
// Splits text into lines no wider than width (words are kept whole; "\n" forces a break).
std::vector<std::string> WrapText(cairo_t* cr, std::string_view text, double width);

// A small deterministic random source (splitmix64).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    double Uniform();                     // 0 <= u < 1
    double Range(double lo, double hi);   // lo <= v < hi
    int Int(int lo, int hi);              // lo <= v <= hi
private:
    std::uint64_t state_;
};

inline constexpr double kPi = 3.14159265358979323846;

}  // namespace assetgen
