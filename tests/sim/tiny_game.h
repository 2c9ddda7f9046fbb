// A tiny level drawn as text, with everything the rules need around it: the play state, input, settings, a
// seeded generator and services that record what the rules asked for. One character per cell in the legend of
// the level sources ('.' Empty, 'O' boulder, '*' infotron, '#' wall ...); '@' is the player's start on an Empty
// cell. The frame is added around the rows given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "kit/input.h"
#include "kit/random.h"
#include "level/legend.h"
#include "level/level.h"
#include "level/level_start.h"
#include "sim/game.h"
#include "sim/murphy.h"

namespace testing_support {

class RecordingServices final : public state::GameServices {
public:
    void PlaySound(std::string_view name) override { Sounds.emplace_back(name); }
    void StopSound(std::string_view) override {}
    void ShowMessage(std::int32_t n) override {
        Messages.push_back(n);
        if (n >= 1 && n <= 100) Shown[static_cast<std::size_t>(n)] = true;
    }
    bool MessageShown(std::int32_t n) const override { return n >= 1 && n <= 100 && Shown[static_cast<std::size_t>(n)]; }
    bool StartMusic(std::int32_t) override { return true; }
    void StopMusic() override {}
    void SwitchScreen(std::uint8_t code) override { Switches.push_back(code); }
    void ResetFrontEnd() override { ++Resets; }

    std::vector<std::string> Sounds;
    std::vector<std::int32_t> Messages;
    std::vector<std::uint8_t> Switches;
    bool Shown[101] = {};
    int Resets = 0;
};

struct TinyGame {
    level::tlevel Level;
    sim::PlayState Play;
    state::InputFlags Input;
    kit::TDXInput DXInput;
    state::Settings Settings;
    kit::Random Random{7};
    RecordingServices Services;
    sim::Game G{Level, Play, Input, DXInput, Settings, Random, Services};
    sim::TMurphy Sprite;
    kit::TDXSpriteEngine Engine;

    explicit TinyGame(std::initializer_list<std::string_view> rows) {
        Level.Height = static_cast<std::int32_t>(rows.size());
        Level.Width = static_cast<std::int32_t>(rows.begin()->size());
        int r = 1;
        for (std::string_view row : rows) {
            EXPECT_EQ(static_cast<std::int32_t>(row.size()), Level.Width) << "row " << r << " has another width";
            for (int c = 1; c <= Level.Width && c <= static_cast<int>(row.size()); ++c) {
                const char ch = row[static_cast<std::size_t>(c - 1)];
                std::int32_t code = level::Empty;
                if (ch == '@') {
                    Level.StartX = 40 * c + 20;
                    Level.StartY = 40 * r + 20;
                } else if (const auto found = level::CodeOfChar(ch)) {
                    code = *found;
                } else {
                    ADD_FAILURE() << "no tile code for '" << ch << "'";
                }
                Level.CellAt(r, c).Code = code;
            }
            ++r;
        }
        level::BuildFrame(Level);
        level::PlaceEnemies(Level);
        PlaceAt(Level.StartY / 40, Level.StartX / 40);
        // Picture numbers that tell the pictures apart: 10s for Eddie, 20s for Murphy.
        Sprite.Pictures = {{10, 11, 12, 13, 14, 15, 16, 17}, {20, 21, 22, 23, 24, 25, 26, 27}};
        Sprite.Rules = &G;
        Sprite.Engine = &Engine;
        Engine.Add(Sprite);
    }

    // One move of the player's sprite, as the game frame's sprite engine does it.
    void Step(std::int32_t ms) { Engine.Move(ms); }

    // Holds the direction states of the given keys for the following steps (none: releases them all).
    void Hold(std::initializer_list<kit::InputState> states) {
        for (kit::InputState s : {kit::InputState::kUp, kit::InputState::kDown, kit::InputState::kLeft,
                                  kit::InputState::kRight})
            DXInput.Remove(s);
        for (kit::InputState s : states) DXInput.Add(s);
    }

    // Puts the player at rest on the centre of cell (row, col).
    void PlaceAt(std::int32_t row, std::int32_t col) {
        Play.MurphyX = 40.0 * col + 20;
        Play.MurphyY = 40.0 * row + 20;
        Play.MurphyIntX = 40 * col + 20;
        Play.MurphyIntY = 40 * row + 20;
    }

    std::int32_t Code(std::int32_t row, std::int32_t col) const { return Level.CellAt(row, col).Code; }

    // The playable rows as text in the same legend ('!' is Occupied), for comparing whole pictures of the level.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (int r = 1; r <= Level.Height; ++r) {
            std::string row;
            for (int c = 1; c <= Level.Width; ++c) row += level::CharOfCode(Code(r, c)).value_or('?');
            out.push_back(row);
        }
        return out;
    }
};

}  // namespace testing_support
