#include "kit/surface.h"

#include <algorithm>

namespace kit {

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void Surface::Fill(Pixel p) {
    if (blind_) return;
    std::fill(pixels_.begin(), pixels_.end(), p);
}

void Surface::FillRect(Rect r, Pixel p) {
    if (blind_) return;
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + std::max(r.w, 0), width_), y1 = std::min(r.y + std::max(r.h, 0), height_);
    for (int y = y0; y < y1; ++y) std::fill(Row(y) + x0, Row(y) + x1, p);
}

namespace {

// The part of a copy that lies inside both the source picture and the destination surface.
struct ClippedCopy {
    int sx, sy, dx, dy, w, h;
};

std::optional<ClippedCopy> Clip(const Surface& src, Rect from, int x, int y, const Surface& dst) {
    // Clip the source rectangle to the source picture, moving the destination along with it.
    if (from.x < 0) { x -= from.x; from.w += from.x; from.x = 0; }
    if (from.y < 0) { y -= from.y; from.h += from.y; from.y = 0; }
    from.w = std::min(from.w, src.Width() - from.x);
    from.h = std::min(from.h, src.Height() - from.y);
    // Then clip to the destination.
    if (x < 0) { from.x -= x; from.w += x; x = 0; }
    if (y < 0) { from.y -= y; from.h += y; y = 0; }
    from.w = std::min(from.w, dst.Width() - x);
    from.h = std::min(from.h, dst.Height() - y);
    if (from.w <= 0 || from.h <= 0) return std::nullopt;
    return ClippedCopy{from.x, from.y, x, y, from.w, from.h};
}

inline Pixel Mix(Pixel under, Pixel over, unsigned a) {
    const unsigned inv = 255 - a;
    const unsigned r = ((over >> 11) * a + (under >> 11) * inv + 127) / 255;
    const unsigned g = (((over >> 5) & 0x3F) * a + ((under >> 5) & 0x3F) * inv + 127) / 255;
    const unsigned b = ((over & 0x1F) * a + (under & 0x1F) * inv + 127) / 255;
    return static_cast<Pixel>((r << 11) | (g << 5) | b);
}

}  // namespace

void Surface::Blit(const Surface& src, Rect from, int x, int y, std::optional<Pixel> key) {
    if (blind_) return;
    const auto c = Clip(src, from, x, y, *this);
    if (!c) return;
    for (int row = 0; row < c->h; ++row) {
        const Pixel* s = src.Row(c->sy + row) + c->sx;
        Pixel* d = Row(c->dy + row) + c->dx;
        if (!key) {
            std::copy(s, s + c->w, d);
            continue;
        }
        // A select rather than a branch: every pixel is written, the key's with what was there, which lets the
        // compiler do the row with vector instructions. Keyed blits are most of the time a frame takes.
        const Pixel k = *key;
        for (int i = 0; i < c->w; ++i) d[i] = s[i] == k ? d[i] : s[i];
    }
}

void Surface::BlitAlpha(const Surface& src, Rect from, int x, int y, std::uint8_t alpha, std::optional<Pixel> key) {
    if (blind_) return;
    const auto c = Clip(src, from, x, y, *this);
    if (!c) return;
    for (int row = 0; row < c->h; ++row) {
        const Pixel* s = src.Row(c->sy + row) + c->sx;
        Pixel* d = Row(c->dy + row) + c->dx;
        for (int i = 0; i < c->w; ++i) {
            if (key && s[i] == *key) continue;
            d[i] = Mix(d[i], s[i], alpha);
        }
    }
}

void Surface::BlendPixel(int x, int y, Rgb colour, std::uint8_t coverage) {
    if (blind_ || x < 0 || y < 0 || x >= width_ || y >= height_ || coverage == 0) return;
    Pixel& d = pixels_[static_cast<std::size_t>(y) * width_ + x];
    d = Mix(d, colour.To565(), coverage);
}

}  // namespace kit
