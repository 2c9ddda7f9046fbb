/*
 * Checks how PadButtons merges the buttons and analogue sticks of several pads into one set of
 * direction and button presses. Each SetButton, SetStick or Remove call queues the resulting
 * changes, and Changes drains that queue in order. A button held by several sources or pads is
 * reported pressed once, and released only when the last one lets go.
 */
#include "kit/gamepad.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kit::PadButton;

// Every change told since the last read, as "+left -right ...".
std::string Changes(kit::PadButtons& pads) {
    std::string out;
    PadButton b;
    bool down = false;
    while (pads.NextChange(&b, &down)) out += std::string(down ? "+" : "-") + std::string(kit::PadButtonName(b)) + " ";
    return out;
}

TEST(PadButtons, TheStickCountsOutsideItsDeadZoneOnEachAxis) {
    struct Case {
        int x, y;
        const char* changes;
    };
    const Case cases[] = {
        {0, 0, ""},
        {kit::kStickDeadZone - 1, -(kit::kStickDeadZone - 1), ""},
        {kit::kStickDeadZone, 0, "+right "},
        {-32768, 0, "+left "},
        {0, 32767, "+down "},
        {-kit::kStickDeadZone, -kit::kStickDeadZone, "+up +left "},
    };
    for (const Case& c : cases) {
        kit::PadButtons pads;
        pads.SetStick(0, c.x, c.y);
        EXPECT_EQ(Changes(pads), c.changes) << c.x << " " << c.y;
    }
}

TEST(PadButtons, ADirectionHeldByTwoSourcesOrTwoPadsIsLetGoOnlyWhenBothLetGo) {
    kit::PadButtons pads;
    pads.SetButton(0, PadButton::kLeft, true);
    pads.SetStick(0, -30000, 0);
    pads.SetButton(1, PadButton::kLeft, true);
    EXPECT_EQ(Changes(pads), "+left ");
    pads.SetButton(0, PadButton::kLeft, false);
    pads.SetStick(0, 0, 0);
    // The left button on pad 1 still holds left after pad 0's button and stick let go.
    EXPECT_EQ(Changes(pads), "");
    pads.SetButton(1, PadButton::kLeft, false);
    EXPECT_EQ(Changes(pads), "-left ");
    // The stick swinging from left to right in one move lets go of one and presses the other.
    pads.SetStick(0, -30000, 0);
    Changes(pads);
    pads.SetStick(0, 30000, 0);
    EXPECT_EQ(Changes(pads), "-left +right ");
}

TEST(PadButtons, APadPulledOutLetsGoOfWhatItHeldButNotOfWhatAnotherPadHolds) {
    kit::PadButtons pads;
    pads.SetButton(0, PadButton::kSouth, true);
    pads.SetStick(0, 0, 30000);
    pads.SetButton(1, PadButton::kStart, true);
    pads.SetButton(1, PadButton::kDown, true);
    Changes(pads);
    pads.Remove(0);
    // Pad 1 still holds down, so removing pad 0 reports only south.
    EXPECT_EQ(Changes(pads), "-south ");
    pads.Remove(1);
    EXPECT_EQ(Changes(pads), "-down -start ");
    // Slots outside the table are ignored rather than written past its end.
    pads.SetButton(kit::PadButtons::kMaxPads, PadButton::kSouth, true);
    pads.Remove(-1);
    EXPECT_EQ(Changes(pads), "");
}

TEST(PadButtons, EveryButtonNameReadsBack) {
    for (int i = 0; i < kit::kPadButtonCount; ++i) {
        // Starting from kCount means that a lookup claiming success without writing b fails the
        // next check.
        PadButton b = PadButton::kCount;
        ASSERT_TRUE(kit::PadButtonFromName(kit::PadButtonName(static_cast<PadButton>(i)), &b));
        EXPECT_EQ(static_cast<int>(b), i);
    }
    PadButton b;
    EXPECT_FALSE(kit::PadButtonFromName("a", &b));
    EXPECT_FALSE(kit::PadButtonFromName("", &b));
}

}  // namespace
