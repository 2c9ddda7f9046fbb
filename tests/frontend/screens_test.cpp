#include <gtest/gtest.h>

#include <vector>

#include "menu_fixture.h"
#include "support/allocation_counter.h"

namespace {

using testing_support::MenuFixture;

TEST(MainMenu, MouseBandsSelectWithoutActivatingAndKeysWrapRound) {
    MenuFixture f;
    app::TMainForm& g = *f.form;
    f.Open(app::scrMainMenu);
    f.Frame(1000);  // the title, then the column
    ASSERT_TRUE(g.Menu.MenuItemsArrived);
    struct Case {
        int x, y, item;
    };
    // Five bands of 40 pixels without gaps; the box leaves out its edges, where the selection stays.
    const Case cases[] = {{300, 271, 1}, {300, 309, 1}, {300, 310, 2}, {300, 349, 2}, {300, 350, 3},
                          {300, 430, 5}, {300, 469, 5}, {300, 470, 5}, {235, 300, 5}, {236, 300, 1},
                          {434, 390, 4}, {435, 300, 4}};
    for (const Case& c : cases) {
        f.Move(c.x, c.y);
        f.Frame(20);
        EXPECT_EQ(g.Menu.MenuItem, c.item) << c.x << "," << c.y;
    }
    EXPECT_EQ(g.CurrentScreen, app::scrMainMenu);
    g.Menu.MenuItem = 1;
    f.Tap('k');  // K steers up: from the first item to the last
    EXPECT_EQ(g.Menu.MenuItem, 5);
    EXPECT_EQ(g.Menu.MenuBlink, 100 + 20 / 3);
    f.Tap('j');
    EXPECT_EQ(g.Menu.MenuItem, 1);
    // Escape only says how to leave.
    f.Tap(kit::keys::kEscape);
    EXPECT_EQ(g.Msgs.MessageQueue[1], 21);
    EXPECT_FALSE(g.Input.EscapePressed);
    EXPECT_EQ(g.CurrentScreen, app::scrMainMenu);
}

TEST(MainMenu, AFirePressWhileTheColumnRisesWaitsForItAndEscapeThenIsDropped) {
    MenuFixture f;
    app::TMainForm& g = *f.form;
    g.Menu.MenuSmArrived = g.Menu.MenuM2Arrived = g.Menu.MenuBombaArrived = true;
    g.ResetFrontEnd();
    g.SwitchScreen(app::scrMainMenu);
    g.Menu.MenuItem = 4;
    // A mouse press anywhere is fire; it stays pending while the column rises (a key's would go with its release).
    f.Key(kit::keys::kEscape, true);
    f.Click(10, 10);
    f.Key(kit::keys::kEscape, false);
    EXPECT_FALSE(g.Menu.MenuLeaving);
    EXPECT_EQ(g.Msgs.MessageCount, 0);
    for (int i = 0; i < 10; ++i) f.Frame(20);
    EXPECT_TRUE(g.Menu.MenuLeaving);
    EXPECT_EQ(g.Msgs.MessageCount, 0);
    for (int i = 0; i < 20 && g.CurrentScreen == app::scrMainMenu; ++i) f.Frame(20);
    EXPECT_EQ(g.CurrentScreen, app::scrCredits);
    EXPECT_EQ(g.InfoPages.InfoPage, 1);
}

TEST(InfoPages, ArrowsAndPageKeysTurnWithinTheSevenPages) {
    MenuFixture f;
    app::TMainForm& g = *f.form;
    f.Open(app::scrInfoPages);
    EXPECT_EQ(g.InfoPages.InfoPage, 1);
    struct Case {
        int x, y, page;
    };
    // The up arrow above y 424, the down arrow below y 432, nothing between them or on the box's edges.
    const Case cases[] = {{100, 440, 2}, {100, 433, 3}, {100, 428, 3}, {100, 432, 3}, {100, 424, 3},
                          {100, 423, 2}, {50, 410, 2},  {150, 410, 2}, {149, 401, 1}, {100, 400, 1}};
    for (const Case& c : cases) {
        f.Click(c.x, c.y);
        EXPECT_EQ(g.InfoPages.InfoPage, c.page) << c.x << "," << c.y;
    }
    g.SoundsPlayed.clear();
    f.Tap(kit::keys::kPageUp);  // on page 1: stays, still clicks
    EXPECT_EQ(g.InfoPages.InfoPage, 1);
    for (int i = 0; i < 8; ++i) f.Tap(kit::keys::kPageDown);
    EXPECT_EQ(g.InfoPages.InfoPage, 7);
    EXPECT_EQ(g.SoundsPlayed.size(), 9u);
    // Opened from the main menu, Escape goes back there even with a help request pending.
    g.Input.HelpRequest = true;
    f.Tap(kit::keys::kEscape);
    EXPECT_EQ(g.CurrentScreen, app::scrMenuReturn);
    EXPECT_TRUE(g.Input.HelpRequest);
}

TEST(CharacterSelect, FromAGameEitherWayOutReturnsToIt) {
    for (bool by_escape : {false, true}) {
        MenuFixture f;
        app::TMainForm& g = *f.form;
        g.SwitchScreen(app::scrLevelStart);
        f.Frame(20);
        ASSERT_EQ(g.CurrentScreen, app::scrGame);
        g.Play.Dying = true;
        g.Play.DyingTime = 500;
        f.Type("c");
        f.Frame(20);
        ASSERT_EQ(g.CurrentScreen, app::scrCharacterSelect);
        f.Frame(1000);
        if (by_escape) f.Tap(kit::keys::kEscape);
        else f.Click(400, 250);
        for (int i = 0; i < 40 && g.CurrentScreen == app::scrCharacterSelect; ++i) f.Frame(20);
        EXPECT_EQ(g.CurrentScreen, app::scrGame) << by_escape;
        EXPECT_FALSE(g.Input.CharacterRequest);
        // The way back resets the front end, which leaves the play alone: the ending under way goes on from where
        // it stood.
        EXPECT_TRUE(g.Play.Dying);
        EXPECT_EQ(g.Play.DyingTime, 520);
        EXPECT_EQ(g.Settings.Character, by_escape ? 1 : 0);
    }
}

TEST(CharacterSelect, OpenedFromThePlayerScreenItGoesOnToLevelStartEvenWithAStrayRequest) {
    MenuFixture f;
    app::TMainForm& g = *f.form;
    f.Open(app::scrPlayerSelect);
    f.AddPlayer("Ada");
    f.Type("c");  // C on the player screen raises the request that only a game should answer
    f.Tap(kit::keys::kReturn);
    for (int i = 0; i < 40 && g.CurrentScreen == app::scrPlayerSelect; ++i) f.Frame(20);
    ASSERT_EQ(g.CurrentScreen, app::scrCharacterSelect);
    f.Frame(1000);
    f.Click(230, 250);
    for (int i = 0; i < 40 && g.CurrentScreen == app::scrCharacterSelect; ++i) f.Frame(20);
    EXPECT_EQ(g.CurrentScreen, app::scrLevelStart);
}

// Every menu frame draws, reads input and types into the name without a heap allocation.
TEST(MenuFrames, AllocateNothing) {
    MenuFixture f;
    app::TMainForm& g = *f.form;
    f.Open(app::scrPlayerSelect);
    f.AddPlayer("Ada");
    f.AddPlayer("Bo");
    f.Type("a");
    f.Frame(20);
    const std::uint8_t screens[] = {app::scrMainMenu, app::scrPlayerSelect, app::scrOptions, app::scrCharacterSelect,
                                    app::scrInfoPages, app::scrCredits,     app::scrTerminal};
    for (std::uint8_t screen : screens) {
        g.SwitchScreen(screen);
        f.Frame(20);  // the first frame may settle what it will
        g.SoundsPlayed.clear();
        g.SoundsPlayed.shrink_to_fit();
        testing_support::AllocationCounter counter;
        for (int frame = 0; frame < 40; ++frame) {
            f.Move(100 + frame * 5, 250 + frame);  // the pointer runs over the panels and buttons
            if (screen == app::scrPlayerSelect && frame % 4 == 0) f.Type(frame % 8 ? "x" : "\b");
            f.Frame(17);
        }
        EXPECT_EQ(counter.Count(), 0u) << "screen " << static_cast<int>(screen);
    }
    EXPECT_TRUE(g.Input.NameEditing);
}

}  // namespace
