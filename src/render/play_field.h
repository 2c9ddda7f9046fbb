// Drawing one frame of the play field: backdrop, things in motion, the cells in three layers with the player
// between them, explosions and the status panel. It only reads the level: the tile animations advance just
// before it, in the rules' step.
#pragma once

#include <cstdint>

#include "assets/picture_list.h"
#include "kit/sprite_engine.h"
#include "kit/surface.h"
#include "level/level.h"
#include "render/game_pictures.h"
#include "sim/play_state.h"

namespace render {

struct PlayField {
    const level::tlevel& Level;
    const sim::PlayState& Play;
    const assets::PictureList& patratele;  // item k: tile code k
    const assets::PictureList& perslist;
    const GamePictures& pictures;
    const kit::TDXSpriteEngine& sprites;  // its offset places things in motion; its sprites stand between layers
};

// Called once per frame of the game and of the level-end screen, paused or not. Never allocates. Codes without a
// picture in the tile set are not drawn.
void DrawPlayField(kit::Surface& dxdraw, const PlayField& field);

// The whole level at once as it stands, each cell at full size on a picture of (Width + 2) x (Height + 2) cells,
// frame included: the backdrop, the enemies, the cells in their three layers and the player's picture `player`
// of perslist at his start (-1: none). No viewport, panel or fillers. For pictures of levels outside play
// (the level sheet); it allocates the picture it returns.
kit::Surface DrawWholeLevel(const level::tlevel& level, const assets::PictureList& patratele,
                            const assets::PictureList& perslist, std::int32_t player);

// Draws the sprites of the engine from the picture list, each pattern centred in its sprite's box.
void DrawSprites(kit::Surface& dxdraw, const kit::TDXSpriteEngine& sprites, const assets::PictureList& pictures);

// The status panel's numbers: each digit is a picture, placed right after the previous one by its width.
// Returns the x after the last digit. Two digits (tens mod 10, units), three from 100 on.
int DrawCounter(kit::Surface& dxdraw, const assets::PictureList& perslist, int x, int y, std::int32_t value);

}  // namespace render
