#include <gtest/gtest.h>

#include <string>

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

}  // namespace
