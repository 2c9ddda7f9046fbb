// Feeds one input to the level-set reader as a whole level-set file: the index, then every level it lists read
// into the level object and prepared against a tile set with every code. The first few levels that start are
// then played for a few frames with the keys held in turn, and drawn, as the game screen does, so that every
// value a level file can hold (codes, layers, pattern bases, start positions, quotas) is exercised where the
// rules and the drawing use it. Refusing the input with a LevelError is the expected outcome for most inputs;
// anything else (a crash, a sanitizer report, another exception) is a find.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "app/player_pictures.h"
#include "assets/picture_list.h"
#include "kit/input.h"
#include "kit/random.h"
#include "kit/sprite_engine.h"
#include "kit/surface.h"
#include "level/level_error.h"
#include "level/level_set_reader.h"
#include "level/level_start.h"
#include "level/tile_anim.h"
#include "render/game_pictures.h"
#include "render/play_field.h"
#include "sim/game.h"
#include "sim/game_frame.h"
#include "sim/level_begin.h"
#include "sim/murphy.h"
#include "tiny_data.h"

namespace {

constexpr int kLevelsPlayed = 3;
constexpr int kFramesPlayed = 24;

class NoServices final : public state::GameServices {
public:
    void PlaySound(std::string_view) override {}
    void StopSound(std::string_view) override {}
    void ShowMessage(std::int32_t) override {}
    bool MessageShown(std::int32_t) const override { return false; }
    bool StartMusic(std::int32_t) override { return true; }
    void StopMusic() override {}
    void SwitchScreen(std::uint8_t) override {}
    void ResetFrontEnd() override {}
};

struct Pictures {
    assets::PictureList tiles, perslist;
    render::GamePictures game;
    sim::PlayerPictures player;

    Pictures() {
        tiles.LoadFromMemory(fuzz_data::TileSet(), "tiles.dxg");
        perslist.LoadFromMemory(fuzz_data::GameArchive(), "brambulon.dxg");
        tiles.Prepare();
        perslist.Prepare();
        game = render::ResolveGamePictures(perslist);
        player = app::ResolvePlayerPictures(perslist);
    }
};

const Pictures& ThePictures() {
    static const Pictures pictures;
    return pictures;
}

// The level begun as level start begins it, played as the game screen plays it: the frame's rules, the drawing and
// the endings, with a direction, Space or Ctrl held for a few frames each and frames of unusual lengths.
void Play(level::tlevel& lv, std::uint64_t seed) {
    const Pictures& pics = ThePictures();
    static const level::TileAnimTable anim = [] {
        level::TileAnimTable table;
        table.Fill(state::kDefaultSpeed);
        return table;
    }();
    static kit::Surface screen(kit::kScreenWidth, kit::kScreenHeight);
    auto play = std::make_unique<sim::PlayState>();
    state::InputFlags input;
    input.Vulnerable = true;
    kit::TDXInput keys;
    state::Settings settings;
    kit::Random random;
    NoServices services;
    sim::Game g{lv, *play, input, keys, settings, random, services};
    kit::TDXSpriteEngine engine;
    sim::TMurphy sprite;
    sprite.Pictures = pics.player;
    sprite.Width = sprite.Height = 40;
    sprite.Rules = &g;
    sprite.Engine = &engine;
    engine.Add(sprite);
    sim::BeginLevel(g, sprite, engine, anim, seed);
    const render::PlayField field{lv, *play, pics.tiles, pics.perslist, pics.game, engine};
    constexpr kit::InputState kHeld[] = {kit::InputState::kRight, kit::InputState::kDown, kit::InputState::kLeft,
                                         kit::InputState::kUp};
    constexpr std::int32_t kLags[] = {20, 1, 20, 57, 20, 20, 1000, 20};
    for (int frame = 0; frame < kFramesPlayed; ++frame) {
        keys.Clear();
        keys.Add(kHeld[frame / 3 % 4]);
        input.SpaceHeld = frame % 11 == 10;
        input.CtrlHeld = frame % 7 == 6;
        if (frame == 5) play->BombsCarried = 2;
        const std::int32_t lag = kLags[frame % 8];
        sim::AdvancePlay(g, engine, anim, lag);
        render::DrawPlayField(screen, field);
        sim::WatchEndings(g, lag);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto level = std::make_unique<level::tlevel>();
    const std::span<const std::uint8_t> bytes(data, size);
    level::Tlevels set;
    level::LevelNames names;
    try {
        level::ReadLevelIndex(bytes, "fuzz.lev", set, names);
    } catch (const level::LevelError&) {
        return 0;
    }
    int played = 0;
    for (std::int32_t k = 0; k <= set.Count + 1; ++k) {
        try {
            level::ReadLevel(bytes, "fuzz.lev", set, k, *level);
            level::PrepareCells(*level, ThePictures().tiles, "fuzz.lev", k);
            level::CheckPlayerStart(*level, "fuzz.lev", k);
            if (played++ < kLevelsPlayed) Play(*level, size + static_cast<std::uint64_t>(k));
        } catch (const level::LevelError&) {
        }
    }
    return 0;
}
