// A 16-bit (RGB565) picture held in memory and drawn by the CPU: the 640 x 480 drawing surface is one,
// and so is every picture loaded from an archive once it is converted for drawing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "kit/color.h"

namespace kit {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // A blind surface is one nobody will look at (a headless run that checks only how the game ends): Fill,
    // FillRect, Blit, BlitAlpha and BlendPixel leave it as it is, and whoever draws a whole scene on it may skip
    // the scene. Drawing only ever reads the game's state, so the game plays the same.
    void SetBlind(bool blind) { blind_ = blind; }
    bool Blind() const { return blind_; }

    Pixel At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void Set(int x, int y, Pixel p) { pixels_[static_cast<std::size_t>(y) * width_ + x] = p; }
    const Pixel* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    Pixel* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::vector<Pixel>& Pixels() const { return pixels_; }

    void Fill(Pixel p);
    // Clipped to the surface; an empty or fully outside rectangle changes nothing.
    void FillRect(Rect r, Pixel p);

    // Copies `from` (a rectangle of `src`, clipped to src) with its top-left corner at (x, y), clipped to this
    // surface. With a key, source pixels equal to the key are left out.
    void Blit(const Surface& src, Rect from, int x, int y, std::optional<Pixel> key = std::nullopt);
    // As Blit, mixing each drawn pixel with the one beneath: alpha 255 is a plain copy, 0 leaves the surface.
    void BlitAlpha(const Surface& src, Rect from, int x, int y, std::uint8_t alpha,
                   std::optional<Pixel> key = std::nullopt);
    // Mixes one colour into one pixel with a coverage of 0..255 (used by text drawing). Clipped.
    void BlendPixel(int x, int y, Rgb colour, std::uint8_t coverage);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    bool blind_ = false;
};

}  // namespace kit
