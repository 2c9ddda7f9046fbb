#include <gtest/gtest.h>

#include <vector>

#include "app/screens.h"
#include "form_fixture.h"

namespace {

using app::TMainForm;
using testing_support::FormFixture;

// Routines that note what they saw, for checking when and with what the frame calls them.
std::vector<std::int32_t> g_lags;
kit::VirtualClock* g_clock = nullptr;

void RecordingRoutine(TMainForm&, std::int32_t lag) { g_lags.push_back(lag); }

// Spends 7 ms of the tick, then switches to the main menu (whose routine then records nothing of ours).
void SwitchingRoutine(TMainForm& form, std::int32_t lag) {
    g_lags.push_back(lag);
    g_clock->Advance(7);
    form.SwitchScreen(app::scrMainMenu);
    form.ShowMessage(12);  // the rest of the tick still draws this message
}

class FrameLoop : public ::testing::Test {
protected:
    void SetUp() override {
        g_lags.clear();
        g_clock = &f.clock;
    }
    FormFixture f;
};

TEST_F(FrameLoop, LagCountIsTheTimeSinceThePreviousTickAndNeverBelowOne) {
    f.form->ScreenRoutine = RecordingRoutine;
    f.Frame(16);
    f.Frame(0);  // a tick within the same millisecond
    f.Frame(33);
    EXPECT_EQ(g_lags, (std::vector<std::int32_t>{16, 1, 33}));
}

TEST_F(FrameLoop, SwitchInsideARoutineTakesEffectAtTheNextTickCountedFromTheSwitch) {
    f.form->ScreenRoutine = SwitchingRoutine;
    const int presented = f.display.Presented();
    f.Frame(20);
    // The rest of the tick ran: the message stands and the frame was flipped.
    EXPECT_EQ(f.display.Presented(), presented + 1);
    EXPECT_EQ(f.form->Msgs.MessageCount, 1);
    EXPECT_EQ(f.form->CurrentScreen, app::scrMainMenu);
    EXPECT_EQ(f.form->ScreenRoutine, app::RoutineOf(app::scrMainMenu));
    // The next tick comes 20 ms after the previous one began, 13 ms after the switch restarted the timer.
    f.form->ScreenRoutine = RecordingRoutine;
    f.Frame(13);
    EXPECT_EQ(g_lags, (std::vector<std::int32_t>{20, 13}));
}

TEST_F(FrameLoop, CodesWithoutARoutineRecordTheCodeAndKeepTheRunningRoutine) {
    for (int code : {4, app::kLastScreenCode + 1, 200}) {
        f.form->ScreenRoutine = RecordingRoutine;
        f.form->SwitchScreen(static_cast<std::uint8_t>(code));
        EXPECT_EQ(f.form->CurrentScreen, code);
        EXPECT_EQ(f.form->ScreenRoutine, RecordingRoutine);
        EXPECT_TRUE(f.form->DXTimer.Enabled());
    }
    g_lags.clear();
    f.Frame(5);
    EXPECT_EQ(g_lags, std::vector<std::int32_t>{5});
}

TEST_F(FrameLoop, EveryOtherCodeInstallsItsOwnRoutine) {
    for (int code = 0; code <= app::kLastScreenCode; ++code) {
        if (code == 4) continue;
        f.form->SwitchScreen(static_cast<std::uint8_t>(code));
        EXPECT_NE(f.form->ScreenRoutine, nullptr) << code;
        EXPECT_EQ(f.form->ScreenRoutine, app::RoutineOf(static_cast<std::uint8_t>(code))) << code;
    }
}

TEST_F(FrameLoop, ASkippedFrameRunsNothingNotEvenMessageAgeing) {
    f.form->ScreenRoutine = RecordingRoutine;
    f.form->ShowMessage(12);
    const int presented = f.display.Presented();
    f.display.SetDrawable(false);
    f.Frame(4000);
    EXPECT_TRUE(g_lags.empty());
    EXPECT_EQ(f.form->Msgs.MessageAge[1], 0);
    EXPECT_EQ(f.display.Presented(), presented);
    // The time of the skipped tick is lost: the next one reports only the time since it.
    f.display.SetDrawable(true);
    f.Frame(30);
    EXPECT_EQ(g_lags, std::vector<std::int32_t>{30});
    EXPECT_EQ(f.form->Msgs.MessageAge[1], 30);
}

TEST_F(FrameLoop, EnteringTheOptionsTakesFreshCopiesAndStartValuesEveryTime) {
    for (int visit = 0; visit < 2; ++visit) {
        f.form->Settings.MusicEnabled = visit == 0;
        f.form->Settings.Speed = visit == 0 ? 250 : 400;
        f.form->SwitchScreen(app::scrOptions);
        const auto& o = f.form->Options;
        EXPECT_EQ(o.OptMusic, visit == 0);
        EXPECT_EQ(o.OptSpeed, visit == 0 ? 250 : 400);
        EXPECT_EQ(o.OptItem, 1);
        EXPECT_EQ(o.OptRows13X, -100);
        EXPECT_EQ(o.OptRows24X, 740);
        EXPECT_EQ(o.OptButtonsY, 480);
        EXPECT_FALSE(o.OptLeaving || o.OptRows13Arrived || o.OptRows24Arrived || o.OptButtonsArrived);
        EXPECT_TRUE(o.OptRows13Out && o.OptRows24Out && o.OptButtonsOut);
        EXPECT_EQ(o.OptResult, 0);
        EXPECT_EQ(o.OptBlink, 0);
        // The screen then moves its panels; the next entry must put them back.
        f.form->Options.OptRows13X = 256;
        f.form->Options.OptItem = 3;
        f.form->Options.OptLeaving = true;
    }
}

TEST_F(FrameLoop, CaptionFollowsTheApplicationsFocus) {
    kit::WindowEvent e;
    e.type = kit::WindowEvent::Type::kFocusLost;
    f.form->HandleEvent(e);
    EXPECT_EQ(f.display.Caption(), "Brambulon the Virtual Reality [Pause]");
    e.type = kit::WindowEvent::Type::kFocusGained;
    f.form->HandleEvent(e);
    EXPECT_EQ(f.display.Caption(), "Brambulon the Virtual Reality");
}

TEST_F(FrameLoop, SwitchingFullScreenResetsTheFrontEndButKeepsTheScreen) {
    f.form->SwitchScreen(app::scrCredits);
    f.form->ShowMessage(12);
    const bool was_full = f.display.FullScreen();
    kit::WindowEvent e;
    e.type = kit::WindowEvent::Type::kKeyDown;
    e.key = kit::keys::kReturn;
    e.mods.alt = true;
    f.form->HandleEvent(e);
    EXPECT_NE(f.display.FullScreen(), was_full);
    EXPECT_EQ(f.form->CurrentScreen, app::scrCredits);
    EXPECT_EQ(f.form->Msgs.MessageCount, 0);
    EXPECT_TRUE(f.form->DXTimer.Enabled());
    EXPECT_FALSE(f.display.CursorVisible());
}

TEST_F(FrameLoop, ClosingStopsTheTimerAndNoFrameRunsAfterwards) {
    f.form->ScreenRoutine = RecordingRoutine;
    f.form->SwitchScreen(app::scrQuit);
    f.Frame(20);
    EXPECT_TRUE(f.form->Closed());
    EXPECT_FALSE(f.form->DXTimer.Enabled());
    f.Frame(20);
    EXPECT_TRUE(g_lags.empty());
}

}  // namespace
