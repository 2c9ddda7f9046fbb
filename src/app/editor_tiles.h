// The tile pictures the level editor draws at each of its zooms: every picture of the tile set laid over empty
// ground and scaled down by averaging, made once when a tile set is read, so that a frame of the map only copies
// small blocks of pixels however far it is zoomed out.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "assets/picture_list.h"
#include "kit/surface.h"

namespace app {

// Pixels a tile on the editor's map, largest first; a 99 x 99 level with its frame fits the map at the last.
inline constexpr std::array<std::int32_t, 4> kEditorZooms = {40, 20, 10, 4};

// The step of kEditorZooms nearest below or at `zoom` (the last for anything smaller).
std::size_t ZoomStep(std::int32_t zoom);

class EditorTiles {
public:
    // Makes the pictures from `tiles`, unless they were made from the tile set `name` already.
    void Make(const assets::PictureList& tiles, const std::string& name);
    bool Made() const { return made_; }
    const std::string& MadeFrom() const { return name_; }

    // Draws a code's pattern `zoom` pixels square (one of kEditorZooms) with its top-left corner at (x, y),
    // clipped to `dst`. A code or pattern the tile set has no picture for draws as empty ground.
    void Draw(kit::Surface& dst, std::int32_t zoom, std::int32_t code, std::int32_t pattern, int x, int y) const;

private:
    std::string name_;
    bool made_ = false;
    std::int32_t codes_ = 0, patterns_ = 0;
    // Per zoom one sheet: a column for each code, a row for each pattern.
    std::array<kit::Surface, kEditorZooms.size()> sheets_;
    std::array<std::uint8_t, 256> pattern_counts_{};
};

}  // namespace app
