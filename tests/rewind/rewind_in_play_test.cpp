// Rewind in the game screen as a player meets it: frames of play allocate nothing, whether they are recorded or
// rewound, and the level knows it was rewound until the next one starts.
#include <gtest/gtest.h>

#include "app/form_fixture.h"
#include "app/screen_codes.h"
#include "support/allocation_counter.h"

namespace {

using testing_support::FormFixture;

void Key(FormFixture& f, kit::Key key, bool down) {
    kit::WindowEvent e;
    e.type = down ? kit::WindowEvent::Type::kKeyDown : kit::WindowEvent::Type::kKeyUp;
    e.key = key;
    f.form->HandleEvent(e);
}

void StartLevel(FormFixture& f, std::int32_t k) {
    f.form->Roster.CurrentLevel = k;
    f.form->SwitchScreen(app::scrLevelStart);
    f.Frame(20);
    ASSERT_EQ(f.form->CurrentScreen, app::scrGame);
}

TEST(Rewind, FramesOfPlayAllocateNothingRecordedOrRewound) {
    FormFixture f;
    StartLevel(f, 12);
    f.form->SoundsPlayed.reserve(64);
    f.form->SongsStarted.reserve(64);
    std::size_t allocations = 0;
    bool rewound_before_backspace = true;
    {
        testing_support::AllocationCounter counter;
        for (int frame = 0; frame < 600; ++frame) {
            // Walking right and left by turns, Backspace held for frames 300..399.
            if (frame % 80 == 0) Key(f, frame % 160 == 0 ? kit::keys::kLeft : kit::keys::kRight, false);
            if (frame % 80 == 0) Key(f, frame % 160 == 0 ? kit::keys::kRight : kit::keys::kLeft, true);
            if (frame == 299) rewound_before_backspace = f.form->Rewind.RewoundThisLevel();
            if (frame == 300) Key(f, kit::keys::kBackspace, true);
            if (frame == 400) Key(f, kit::keys::kBackspace, false);
            f.Frame(20);
            // What a headless run keeps of the sounds for its dumps belongs to the driver, not the game.
            f.form->SoundsPlayed.clear();
            ASSERT_EQ(f.form->CurrentScreen, app::scrGame) << "left the level at frame " << frame;
        }
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    EXPECT_FALSE(rewound_before_backspace);
    EXPECT_TRUE(f.form->Rewind.RewoundThisLevel());
    // 300 frames played, 100 drawn going back two each, 200 played: 300 frames from the start.
    EXPECT_EQ(f.form->Rewind.Frame(), 300);
    Key(f, kit::keys::kEscape, true);
    Key(f, kit::keys::kEscape, false);
    for (int frame = 0; frame < 60 && f.form->CurrentScreen == app::scrGame; ++frame) f.Frame(20);
    StartLevel(f, 12);
    EXPECT_FALSE(f.form->Rewind.RewoundThisLevel());
}

}  // namespace
