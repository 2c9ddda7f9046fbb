// The menu archive ("meniu.dxg"): the intro mark, the menu backgrounds and decorations, buttons and panels sized
// to the places the menus draw them and take clicks, the character portraits, the help pages and the credits.
#pragma once

#include <vector>

#include "canvas.h"

namespace assetgen {

// tiles and game: a finished tile set and the game's pictures, which the help pages show beside their words.
std::vector<Picture> MakeMenuPictures(const std::vector<Picture>& tiles, const std::vector<Picture>& game);

}  // namespace assetgen
