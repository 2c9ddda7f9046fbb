// The longest frames the timer can report, with every count of milliseconds under way: the intro, a player
// standing (his idle time only grows), a hit, an explosion, a bomb's fuse, dying, giving up, leaving by the exit
// and the level end. Each count is 32 bits; a frame after the machine slept for weeks, or a script's
// `frame 2147483647`, must not run any of them over (the sanitised build stops at the first that does).
#include <gtest/gtest.h>

#include <functional>

#include "app/screen_codes.h"
#include "form_fixture.h"
#include "sim/explosions.h"

namespace {

using testing_support::FormFixture;

// More than the timer reports: it counts this as its longest LagCount, kit::FrameTimer::kMaxLagMs.
constexpr std::uint64_t kWeeksMs = 30ull * 24 * 3600 * 1000;

void StartLevel(FormFixture& f, std::int32_t k) {
    f.form->Roster.CurrentLevel = k;
    f.form->SwitchScreen(app::scrLevelStart);
    f.Frame(20);
    ASSERT_EQ(f.form->CurrentScreen, app::scrGame);
}

struct LongFrameCase {
    const char* name;
    bool in_game;
    std::function<void(app::TMainForm&)> set_up;
    std::uint8_t screen_after;  // where three such frames leave the game
};

TEST(LongFrames, NoCountOfMillisecondsRunsOverInTheLongestFrames) {
    const LongFrameCase cases[] = {
        {"intro", false, [](app::TMainForm&) {}, app::scrMainMenu},
        {"standing", true, [](app::TMainForm&) {}, app::scrGame},
        {"hit", true, [](app::TMainForm& form) { form.Play.PlayerHit = true; form.Play.HitTimer = 5; }, app::scrGame},
        {"explosion", true, [](app::TMainForm& form) { sim::ShowExplosion(form.Rules, 5, 5); }, app::scrGame},
        {"bomb", true,
         [](app::TMainForm& form) {
             form.Play.BombsCarried = 1;
             sim::LayBomb(form.Rules, 6, 5);
         },
         app::scrGame},
        {"dying", true, [](app::TMainForm& form) { form.Play.Lives = 0; }, app::scrPlayerSelect},
        {"giving up", true, [](app::TMainForm& form) { form.Input.EscapePressed = true; }, app::scrPlayerSelect},
        {"leaving", true, [](app::TMainForm& form) { form.Play.Exiting = true; }, app::scrPlayerSelect},
    };
    for (const LongFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        FormFixture f;
        f.Frame(20);
        if (c.in_game) {
            StartLevel(f, 1);
            f.Frame(20);
        }
        c.set_up(*f.form);
        for (int i = 0; i < 4; ++i) f.Frame(kWeeksMs);
        EXPECT_EQ(f.form->CurrentScreen, c.screen_after);
        if (c.screen_after == app::scrGame) {
            // The explosion has ended and the bomb gone off; the player still stands where he started.
            EXPECT_EQ(f.form->Play.ExplosionCount, 0);
            EXPECT_EQ(f.form->Play.BombCount, 0);
            EXPECT_EQ(f.form->Play.MurphyIntX, f.form->Level.StartX);
            EXPECT_EQ(f.form->Play.MurphyIntY, f.form->Level.StartY);
        }
    }
}

}  // namespace
