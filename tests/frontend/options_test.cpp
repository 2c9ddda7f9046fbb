#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "level/tile_code.h"
#include "menu_fixture.h"

namespace {

using testing_support::MenuFixture;

// Starts the game again on a configuration with sound effects off, so that the sound archive is not read.
void RestartWithSoundsOff(MenuFixture& f) {
    std::string cfg = f.data.Read("Brambulon.cfg");
    const std::string on = "Sounds enabled = true;";
    cfg.replace(cfg.find(on), on.size(), "Sounds enabled = false;");
    f.data.Write("Brambulon.cfg", cfg);
    f.form.reset();
    f.form = std::make_unique<app::TMainForm>(f.display, f.clock, f.data.Folder(), true);
    f.form->FormCreate();
    f.form->ShowWindow();
}

TEST(Options, OkAppliesTheCopiesLoadsSoundsSwitchedOnAndStopsMusicSwitchedOff) {
    MenuFixture f;
    RestartWithSoundsOff(f);
    app::TMainForm& g = *f.form;
    ASSERT_EQ(g.DXWaveList1.Count(), 0);
    g.StartMusic(1);
    f.Open(app::scrOptions);
    ASSERT_FALSE(g.Options.OptSounds);
    // Music off on row 1, sounds on on row 2, then ok.
    f.Tap(kit::keys::kRight);
    f.Tap(kit::keys::kDown);
    f.Tap(kit::keys::kLeft);
    f.Tap(kit::keys::kReturn);
    EXPECT_EQ(g.Options.OptResult, 2);
    for (int i = 0; i < 60 && g.CurrentScreen == app::scrOptions; ++i) f.Frame(20);
    EXPECT_EQ(g.CurrentScreen, app::scrMenuReturn);
    EXPECT_FALSE(g.Settings.MusicEnabled);
    EXPECT_EQ(g.MusicPlayer.CurrentSong, -1);
    EXPECT_TRUE(g.Settings.SoundsEnabled);
    EXPECT_GT(g.DXWaveList1.Count(), 0);
}

TEST(Options, TheRowsAnswerThePointerOnlyInTheirStrips) {
    MenuFixture f;
    app::TMainForm& g = *f.form;
    f.Open(app::scrOptions);
    struct Case {
        int x, y, row;
    };
    // Rows 1 to 3 on the strip left of x 350; row 4 anywhere below y 320 along the slider; edges are outside.
    const Case cases[] = {{327, 231, 1}, {349, 259, 1}, {349, 260, 2}, {340, 300, 3}, {360, 240, 3},
                          {340, 320, 3}, {500, 321, 4}, {549, 349, 4}, {326, 240, 4}, {340, 350, 4}};
    for (const Case& c : cases) {
        f.Move(c.x, c.y);
        f.Frame(20);
        EXPECT_EQ(g.Options.OptItem, c.row) << c.x << "," << c.y;
    }
    // A click on the slider sets the speed where it lands: x 326 is 200, x 507 is 400 (the knob's ends).
    f.Click(372, 330);
    EXPECT_EQ(g.Options.OptSpeed, 250);
    f.Click(508, 330);
    EXPECT_EQ(g.Options.OptSpeed, 400);
}

// Starts the game again on a configuration holding the given speed, exactly as written there.
void RestartWithSpeed(MenuFixture& f, const std::string& speed) {
    std::string cfg = f.data.Read("Brambulon.cfg");
    const std::size_t at = cfg.find("Speed = ");
    cfg.replace(at, cfg.find(';', at) - at, "Speed = " + speed);
    f.data.Write("Brambulon.cfg", cfg);
    f.form.reset();
    f.form = std::make_unique<app::TMainForm>(f.display, f.clock, f.data.Folder(), true);
    f.form->FormCreate();
    f.form->ShowWindow();
}

// Down three times, a frame apart so that each press counts.
void GoToTheSpeedRow(MenuFixture& f) {
    for (int row = 1; row < 4; ++row) {
        f.Tap(kit::keys::kDown);
        f.Frame(20);
    }
    EXPECT_EQ(f.form->Options.OptItem, 4);
}

// Runs frames until the options screen has gone.
void LeaveOptions(MenuFixture& f) {
    for (int i = 0; i < 60 && f.form->CurrentScreen == app::scrOptions; ++i) f.Frame(20);
    EXPECT_EQ(f.form->CurrentScreen, app::scrMenuReturn);
}

TEST(Options, ASpeedSetThereRetimesTheEatingCircuits) {
    struct Case {
        kit::Key key;
        std::int32_t speed, eating_rate;
    };
    for (const Case& c : {Case{kit::keys::kRight, 400, 200}, Case{kit::keys::kLeft, 200, 100}}) {
        MenuFixture f;
        app::TMainForm& g = *f.form;
        ASSERT_EQ(g.Settings.Speed, 300);
        f.Open(app::scrOptions);
        GoToTheSpeedRow(f);
        // Held on the speed row, the key moves the speed 5 a frame up to its bound.
        f.Key(c.key, true);
        for (int i = 0; i < 25; ++i) f.Frame(20);
        f.Key(c.key, false);
        f.Tap(kit::keys::kReturn);
        LeaveOptions(f);
        EXPECT_EQ(g.Settings.Speed, c.speed);
        EXPECT_EQ(g.TileAnim.Rate(level::EatingCircuitA), c.eating_rate);
        EXPECT_EQ(g.TileAnim.Rate(level::EatingCircuitLast), c.eating_rate);
    }
}

// A hand-edited configuration may hold any whole number as the speed. Start-up, the options screen (its slider
// drawn as the rows slide in, the speed row's keys) and a level played with it must all hold it within sound
// bounds where they use it, while the setting itself stays as written until the player changes it.
TEST(Options, ExtremeSpeedsFromTheConfigurationAreHeldWhereTheyAreUsed) {
    struct Case {
        const char* speed;
        std::int32_t value;
    };
    const Case cases[] = {{"-2147483648", INT32_MIN}, {"-1", -1}, {"0", 0}, {"2147483647", INT32_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        MenuFixture f;
        RestartWithSpeed(f, c.speed);
        app::TMainForm& g = *f.form;
        ASSERT_FALSE(g.CreateFailed());
        EXPECT_EQ(g.Settings.Speed, c.value);
        EXPECT_GE(g.TileAnim.Rate(level::EatingCircuitA), 1);

        g.ResetFrontEnd();
        g.SwitchScreen(app::scrOptions);
        // Up and Left held while the rows slide in (the knob drawn for the speed as written): in the frame they
        // arrive, Up wraps round to the speed row and Left steps the speed as written, before anything clamps it.
        f.Key(kit::keys::kUp, true);
        f.Key(kit::keys::kLeft, true);
        for (int i = 0; i < 10; ++i) f.Frame(20);
        f.Frame(1000);
        f.Key(kit::keys::kUp, false);
        f.Key(kit::keys::kLeft, false);
        EXPECT_EQ(g.Options.OptItem, 4);
        const std::int32_t held = c.value > state::kMaxSpeed ? state::kMaxSpeed : state::kMinSpeed;
        EXPECT_EQ(g.Options.OptSpeed, held);
        f.Tap(kit::keys::kRight);
        EXPECT_EQ(g.Options.OptSpeed, std::min(held + 5, state::kMaxSpeed));
        f.Tap(kit::keys::kEscape);
        LeaveOptions(f);
        EXPECT_EQ(g.Settings.Speed, c.value);

        // Level 1 has circuits to eat on the way right.
        g.Roster.CurrentLevel = 1;
        g.SwitchScreen(app::scrLevelStart);
        f.Frame(20);
        ASSERT_EQ(g.CurrentScreen, app::scrGame);
        f.Key(kit::keys::kRight, true);
        for (int i = 0; i < 50; ++i) f.Frame(i % 10 == 9 ? 1000 : 20);
        f.Key(kit::keys::kRight, false);
        EXPECT_EQ(g.CurrentScreen, app::scrGame);
        EXPECT_EQ(g.Settings.Speed, c.value);
    }
}

}  // namespace
