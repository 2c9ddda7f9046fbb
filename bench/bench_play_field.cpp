// Drawing one frame of a 99 x 99 level with the game's own pictures, scrolled to the middle.
#include <benchmark/benchmark.h>

#include <memory>

#include "assets/picture_list.h"
#include "kit/program_folder.h"
#include "kit/sprite_engine.h"
#include "level/viewport.h"
#include "render/play_field.h"

namespace {

void BM_DrawPlayField99x99(benchmark::State& state) {
    const std::string dir = kit::ProgramFolder();
    assets::PictureList perslist, patratele;
    perslist.LoadFromFile(dir + "brambulon.dxg");
    patratele.LoadFromFile(dir + "computer.dxg");
    perslist.Prepare();
    patratele.Prepare();
    const render::GamePictures pictures = render::ResolveGamePictures(perslist);

    auto lv = std::make_unique<level::tlevel>();
    lv->Width = lv->Height = 99;
    // A busy level: every code of the tile set somewhere, animated ones included, the frame around it.
    for (int i = 0; i <= 100; ++i)
        for (int j = 0; j <= 100; ++j) {
            const bool frame = i == 0 || j == 0 || i == 100 || j == 100;
            lv->CellAt(i, j).Code = frame ? level::FrameHorizontal : 12 + (i * 13 + j * 7) % 70;
        }
    sim::PlayState play;
    play.MurphyX = play.MurphyIntX = 40 * 50 + 20;
    play.MurphyY = play.MurphyIntY = 40 * 50 + 20;
    play.InfotronsTaken = 42;
    play.InfotronsNeeded = 120;
    kit::TDXSpriteEngine sprites;
    sprites.EX = level::ViewportX(99, play.MurphyX);
    sprites.EY = level::ViewportY(99, play.MurphyY);
    kit::Surface screen(640, 480);
    const render::PlayField field{*lv, play, patratele, perslist, pictures, sprites};
    for (auto _ : state) {
        render::DrawPlayField(screen, field);
        benchmark::DoNotOptimize(screen.Pixels().data());
    }
}
BENCHMARK(BM_DrawPlayField99x99)->Unit(benchmark::kMicrosecond);

}  // namespace
