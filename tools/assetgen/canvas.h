// Drawing surfaces for the asset generator: a cairo canvas that becomes one picture of an archive.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// The colour key of every keyed picture we make: magenta, which no picture of ours uses on purpose.
inline constexpr std::uint32_t kKeyRgb = 0xFF00FF;

// One picture of an archive, as plain pixels (0x00RRGGBB, top row first) plus the item's properties.
struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    int pattern_width = 0;   // 0: one pattern, the whole picture
    int pattern_height = 0;
    bool transparent = false;
    std::vector<std::uint32_t> rgb;

    int PatternCount() const;
};

// How a canvas turns its anti-aliased, partly transparent drawing into the 24-bit picture the archive holds.
enum class Finish {
    kOpaque,  // every pixel kept; "Transparent" off
    kKeyed,   // pixels less than half covered become the magenta key; the rest are blended onto the matte
};

// A cairo ARGB canvas. Draw with cr(), then Take() the picture.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // matte: the colour that half-covered edge pixels are blended onto (what the picture is usually drawn over).
    Picture Take(std::string name, Finish finish, std::uint32_t matte_rgb = 0x000000) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// A strip of equal patterns side by side, each drawn by draw(cr, frame) in its own pattern_width x
// pattern_height box with the origin at the box's top-left corner (clipped to it).
Picture DrawStrip(std::string name, int pattern_width, int pattern_height, int frames, Finish finish,
                  std::uint32_t matte_rgb, const std::function<void(cairo_t*, int)>& draw);

// A single picture drawn by draw(cr).
Picture DrawPicture(std::string name, int width, int height, Finish finish, std::uint32_t matte_rgb,
                    const std::function<void(cairo_t*)>& draw);

// Paints one pattern of a finished picture onto a cairo context at (x, y), scaled; key pixels stay clear.
void PaintPicture(cairo_t* cr, const Picture& picture, int pattern, double x, double y, double scale = 1.0);

}  // namespace assetgen
