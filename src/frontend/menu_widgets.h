// What every menu screen shares: sliding pictures, fire as a click, strict hit boxes, the blinking selection,
// the decorative frame, the pointer and the back/ok bar.
#pragma once

#include <cstdint>

#include "frontend/menus.h"

namespace frontend {

// Text colours of the menus.
inline constexpr kit::Rgb kGreen{0, 255, 0};
inline constexpr kit::Rgb kYellow{255, 255, 0};
inline constexpr kit::Rgb kRed{255, 0, 0};
inline constexpr kit::Rgb kCyan{0, 255, 255};
inline constexpr int kMenuTextSize = 14;

// Hit boxes leave out their edges: a < x < b and c < y < d.
struct Box {
    int left, right, top, bottom;
    bool Holds(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

// The back/ok bar: "back" at x 249 and "ok" at x 320 on the bar's own y. A click left of x 310 is back, right of
// x 330 ok, and in between it falls into the gap between the buttons.
inline constexpr Box kBackOkBox{237, 404, 419, 443};
inline constexpr int kBackBelowX = 310;
inline constexpr int kOkAboveX = 330;
inline constexpr int kBackX = 249;
inline constexpr int kOkX = 320;

// A picture moving towards `target` by `step` (negative when it moves towards smaller values). Once strictly past
// the target it lands on it and counts as arrived; an arrived picture stays where it is.
template <typename Position>
void SlideIn(Position& position, bool& arrived, Position step, Position target) {
    if (arrived) return;
    position += step;
    if (step > 0 ? position > target : position < target) {
        position = target;
        arrived = true;
    }
}

// A leaving picture: moves by `step` while `out` is set; once strictly past `limit` it stops and `out` is cleared.
template <typename Position>
void SlideOut(Position& position, bool& out, Position step, Position limit) {
    if (!out) return;
    position += step;
    if (step > 0 ? position > limit : position < limit) out = false;
}

// The mouse screens take a fire press (a mouse button, Z, Space or Enter) as a click at the pointer.
void TakeClick(Menus& m);

// The selection's blink counter: the selected entry shows while it is below 100; it wraps from above 200 to 1.
void AdvanceBlink(std::int32_t& counter, std::int32_t lag_ms);
inline bool BlinkShows(std::int32_t counter) { return counter < 100; }

// Draws a menu picture (pattern 0) with its top-left corner at (x, y).
void DrawMenuPicture(Menus& m, int picture, int x, int y);
// The four pictures behind every menu in their resting places.
void DrawDecorativeFrame(Menus& m);
// The menus' own pointer, drawn last, at (MouseX, MouseY).
void DrawMouseCursor(Menus& m);
// The back/ok bar at height y, each button pressed when the screen leaves with its result.
void DrawBackOkBar(Menus& m, int y, bool back_pressed, bool ok_pressed);

// Positions are drawn truncated towards zero.
inline int Trunc(double v) { return static_cast<int>(v); }

}  // namespace frontend
