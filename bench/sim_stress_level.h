// A 99 x 99 level that keeps every rule of play busy, for the simulation benchmark and the test that counts
// allocations over its frames: two rows of boulders and barrels falling (more than the 100 that can move at
// once), a row of crates they land on, so that barrels and crates go off in long chains, 3 x 3 crate clusters
// around ticking bombs with staggered fuses, 100 enemies of both kinds following the walls of wide corridors,
// and the player walking one of them. Restore() puts the level back as it was built, which the callers do every kRestoreFrames frames
// so that what they measure is this busy level, not an emptied one.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "kit/input.h"
#include "kit/random.h"
#include "level/level.h"
#include "level/level_start.h"
#include "sim/enemies.h"
#include "level/tile_anim.h"
#include "sim/explosions.h"
#include "sim/game.h"
#include "sim/game_frame.h"
#include "sim/murphy.h"

namespace stress {

using state::SilentServices;  // sounds and messages go nowhere, and nothing is allocated

constexpr std::int32_t kFrameMs = 20;
// Long enough for falls to reach the crates and for every fuse to burn.
constexpr int kRestoreFrames = 120;

class StressGame {
public:
    StressGame() {
        Build(*level_, *play_);
        *saved_level_ = *level_;
        *saved_play_ = *play_;
        Sprite.Pictures = {{10, 11, 12, 13, 14, 15, 16, 17}, {20, 21, 22, 23, 24, 25, 26, 27}};
        Sprite.Width = Sprite.Height = 40;
        Anim.Fill(Settings.Speed);
        Sprite.Rules = &G;
        Sprite.Engine = &Engine;
        Engine.Add(Sprite);
    }

    // One frame of the rules as the game screen runs it (the player, the things in motion, the enemies, the
    // explosions and fuses, the tile animations). The player walks his corridor, turning round every 60 frames.
    void Frame() {
        if (frame_ % 60 == 0) {
            const bool right = frame_ / 60 % 2 == 0;
            DXInput.Remove(right ? kit::InputState::kLeft : kit::InputState::kRight);
            DXInput.Add(right ? kit::InputState::kRight : kit::InputState::kLeft);
        }
        ++frame_;
        sim::AdvancePlay(G, Engine, Anim, kFrameMs);
    }

    void Restore() {
        *level_ = *saved_level_;
        *play_ = *saved_play_;
        Random.Seed(11);
        frame_ = 0;
    }

    level::tlevel& Level() { return *level_; }
    sim::PlayState& Play() { return *play_; }

private:
    static void Build(level::tlevel& lv, sim::PlayState& play) {
        using namespace level;
        lv.Width = lv.Height = kMaxSide;
        for (int r = 1; r <= lv.Height; ++r)
            for (int c = 1; c <= lv.Width; ++c) lv.CellAt(r, c).Code = Empty;
        BuildFrame(lv);
        // Falling things over a floor of crates on a wall: rows 1-2, 3-8 free, crates in row 9, wall in row 10.
        for (int c = 1; c <= lv.Width; ++c) {
            lv.CellAt(1, c).Code = c % 3 == 0 ? ExplosiveBarrel : Boulder;
            lv.CellAt(2, c).Code = c % 4 == 0 ? ExplosiveBarrel : (c % 7 == 0 ? Infotron : Boulder);
            lv.CellAt(9, c).Code = ExplosiveCrate;
            lv.CellAt(10, c).Code = 40;  // a wall that stands through blasts
        }
        // Below: corridors three cells high between walls, columns 1-78, five enemies in each; to the right,
        // crate clusters each around a bomb.
        for (int r = 11; r <= lv.Height; ++r) {
            const bool wall_row = (r - 11) % 4 == 3;
            for (int c = 1; c <= 78; ++c) lv.CellAt(r, c).Code = wall_row ? 40 : Empty;
            for (int c = 79; c <= lv.Width; ++c) lv.CellAt(r, c).Code = 40;
        }
        int enemies = 0;
        for (int r = 12; r <= lv.Height && enemies < kMaxEnemies; r += 4)
            for (int c = 4; c <= 78 && enemies < kMaxEnemies; c += 15, ++enemies)
                lv.CellAt(r, c).Code = enemies % 2 == 0 ? EnemyStartA : EnemyStartB;
        PlaceEnemies(lv);

        play = sim::PlayState{};
        play.MurphyX = play.MurphyIntX = 40 * 50 + 20;  // in a corridor, where enemies come by
        play.MurphyY = play.MurphyIntY = 40 * 13 + 20;
        play.Lives = 1000000;
        state::InputFlags input;
        kit::TDXInput dx;
        state::Settings settings;
        kit::Random random;
        SilentServices services;
        sim::Game g{lv, play, input, dx, settings, random, services};
        int bombs = 0;
        for (int r = 12; r + 1 <= lv.Height; r += 4)
            for (int c = 81; c + 1 <= lv.Width && play.BombCount < sim::kMaxBombs; c += 4) {
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) lv.CellAt(r + dr, c + dc).Code = ExplosiveCrate;
                lv.CellAt(r, c).Code = Empty;
                sim::LayBomb(g, c, r);
                // Staggered fuses: one bomb or another goes off every frame or two.
                sim::TickingBomb& bomb = play.Bombs[play.BombCount];
                bomb.BurntMs = (bombs * 7) % 20 * 50;
                bomb.Fuse = 0.02 * static_cast<double>(bomb.BurntMs);
                ++bombs;
            }
    }

    std::unique_ptr<level::tlevel> level_ = std::make_unique<level::tlevel>();
    std::unique_ptr<sim::PlayState> play_ = std::make_unique<sim::PlayState>();
    std::unique_ptr<level::tlevel> saved_level_ = std::make_unique<level::tlevel>();
    std::unique_ptr<sim::PlayState> saved_play_ = std::make_unique<sim::PlayState>();
    int frame_ = 0;

public:
    state::InputFlags Input;
    kit::TDXInput DXInput;
    state::Settings Settings;
    kit::Random Random{11};
    SilentServices Services;
    sim::Game G{*level_, *play_, Input, DXInput, Settings, Random, Services};
    sim::TMurphy Sprite;
    kit::TDXSpriteEngine Engine;
    level::TileAnimTable Anim;
};

}  // namespace stress
