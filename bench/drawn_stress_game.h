// The stress level (sim_stress_level.h) with the game's own pictures, drawn as the game screen draws it: for
// the drawing benchmarks and the frame timing that runs in the browser too.
#pragma once

#include <string>

#include "app/player_pictures.h"
#include "assets/picture_list.h"
#include "kit/surface.h"
#include "render/game_pictures.h"
#include "render/play_field.h"
#include "sim_stress_level.h"

namespace stress {

struct Pictures {
    assets::PictureList perslist, patratele;
    render::GamePictures game;

    explicit Pictures(const std::string& dir) {
        perslist.LoadFromFile(dir + "brambulon.dxg");
        patratele.LoadFromFile(dir + "computer.dxg");
        perslist.Prepare();
        patratele.Prepare();
        game = render::ResolveGamePictures(perslist);
    }
};

class DrawnStressGame {
public:
    explicit DrawnStressGame(const std::string& dir) : pictures(dir) {
        game.Sprite.Pictures = app::ResolvePlayerPictures(pictures.perslist);
    }
    void Draw() {
        render::DrawPlayField(screen, render::PlayField{game.Level(), game.Play(), pictures.patratele,
                                                        pictures.perslist, pictures.game, game.Engine});
    }

    Pictures pictures;
    StressGame game;
    kit::Surface screen{kit::kScreenWidth, kit::kScreenHeight};
};

}  // namespace stress
