// The game's own pictures ("brambulon.dxg"): the two heroes, the explosion, the status panel with its icons and
// digits at their fixed item numbers, the pause label, the level-end banners, the message bar, the filler and
// the closing page.
#pragma once

#include <vector>

#include "canvas.h"

namespace assetgen {

// The items in archive order: the status icons and digits stand at the item numbers the renderer uses.
std::vector<Picture> MakeGamePictures();

}  // namespace assetgen
