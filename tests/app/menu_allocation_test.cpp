// Nothing is allocated while a menu screen runs: 1,000 frames of the intro and of the main menu, each entered as
// the player enters it, the pointer moving and the list keys going up and down meanwhile, without one heap
// allocation. Entering a screen may allocate (a song starts); its frames may not.
#include <gtest/gtest.h>

#include "app/screen_codes.h"
#include "form_fixture.h"
#include "support/allocation_counter.h"

namespace {

using testing_support::FormFixture;

void Send(FormFixture& f, kit::WindowEvent::Type type, kit::Key key = kit::keys::kUnknown, int x = 0, int y = 0) {
    kit::WindowEvent e;
    e.type = type;
    e.key = key;
    e.x = x;
    e.y = y;
    f.form->HandleEvent(e);
}

// Input that stays on the screen: the pointer wandering over it and the list keys, but no fire.
void Wander(FormFixture& f, int frame) {
    using Type = kit::WindowEvent::Type;
    Send(f, Type::kMouseMove, kit::keys::kUnknown, (frame * 37) % kit::kScreenWidth, (frame * 23) % kit::kScreenHeight);
    if (frame % 50 == 10) Send(f, Type::kKeyDown, frame % 100 < 50 ? kit::keys::kDown : kit::keys::kUp);
    if (frame % 50 == 14) Send(f, Type::kKeyUp, frame % 100 < 50 ? kit::keys::kDown : kit::keys::kUp);
}

struct MenuCase {
    const char* name;
    bool to_main_menu;  // else the intro, where the program starts
    std::uint64_t lag_ms;
};

// 1,000 frames of 7 ms stay within the intro's 7.5 s, with its fade and its jingle.
constexpr MenuCase kCases[] = {{"intro", false, 7}, {"main menu", true, 20}};

TEST(MenuAllocation, AThousandFramesOfAMenuScreenAllocateNothing) {
    for (const MenuCase& c : kCases) {
        SCOPED_TRACE(c.name);
        FormFixture f;
        if (c.to_main_menu) {
            // A click leaves the intro; the menu return resets the front end and starts the menu's song.
            Send(f, kit::WindowEvent::Type::kMouseDown);
            Send(f, kit::WindowEvent::Type::kMouseUp);
            for (int i = 0; i < 5; ++i) f.Frame(c.lag_ms);
        }
        const std::uint8_t screen = c.to_main_menu ? app::scrMainMenu : app::scrIntro;
        ASSERT_EQ(f.form->CurrentScreen, screen);
        f.Frame(c.lag_ms);
        // What a headless run keeps of the sounds and songs for its dumps belongs to the driver, not the game.
        f.form->SoundsPlayed.reserve(64);
        f.form->SongsStarted.reserve(64);
        const int presented = f.display.Presented();
        std::size_t allocations = 0;
        {
            testing_support::AllocationCounter counter;
            for (int frame = 0; frame < 1000; ++frame) {
                Wander(f, frame);
                f.Frame(c.lag_ms);
                ASSERT_EQ(f.form->CurrentScreen, screen) << "left the screen at frame " << frame;
            }
            allocations = counter.Count();
        }
        EXPECT_EQ(allocations, 0u);
        EXPECT_EQ(f.display.Presented(), presented + 1000);
    }
}

}  // namespace
