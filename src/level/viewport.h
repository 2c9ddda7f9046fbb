// The viewport: how far world pixels are shifted to land on the screen, so the player stays in sight.
#pragma once

namespace level {

// A level of at most 14 columns is centred and never scrolls; a wider one keeps the player's centre at screen
// x 280 except near its left and right edges, where the frame columns stand at the screen's edges.
template <typename T>
constexpr T ViewportX(int width, T player_x) {
    if (width <= 14) return static_cast<T>(280 - 20 * width);
    if (player_x <= 280) return 0;
    if (player_x < 40 * width - 280) return static_cast<T>(280) - player_x;
    return static_cast<T>(560 - 40 * width);
}

// The same vertically: at most 10 rows are centred; a taller level keeps the player at screen y 200, and at its
// bottom the last playable row ends at y 400, where the status panel begins.
template <typename T>
constexpr T ViewportY(int height, T player_y) {
    if (height <= 10) return static_cast<T>(200 - 20 * height);
    if (player_y <= 200) return 0;
    if (player_y < 40 * height - 160) return static_cast<T>(200) - player_y;
    return static_cast<T>(360 - 40 * height);
}

}  // namespace level
