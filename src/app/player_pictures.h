// Finding the player's pictures of both characters in the game's picture list, once at start-up.
#pragma once

#include "assets/picture_list.h"
#include "sim/player_pictures.h"

namespace app {

// A missing picture throws the game's "Image 'name' not found".
sim::PlayerPictures ResolvePlayerPictures(const assets::PictureList& perslist);

}  // namespace app
