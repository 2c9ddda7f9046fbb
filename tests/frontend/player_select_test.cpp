/*
 * Tests of the player-select screen, driven through MenuFixture's keys, typed characters, clicks
 * and frames: the back/ok bar's hit areas and messages, key and mouse repeat on the level list,
 * name entry against its width and a full roster, and Play on the standard set's last level. The
 * level rows' colours are checked without a window, by building a state::Roster and calling
 * frontend::LevelRowsOf on it. The other tests share one form per test, already on the
 * player-select screen after a front-end reset, so their state carries from step to step within a
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/player_select.h"
#include "menu_fixture.h"

namespace {

using testing_support::MenuFixture;

class PlayerSelect : public ::testing::Test {
protected:
    // Opens the screen through the front-end reset, so every TEST_F starts with its panels arrived
    // and no message queued.
    void SetUp() override { f.Open(app::scrPlayerSelect); }
    app::TMainForm& g() { return *f.form; }
    MenuFixture f;
};

// The cases probe the bar's edges: x 237 and 404 and y 419 and 443 fall outside; x 310 to 331 is
// the gap; (238, 442) is just inside back.
TEST_F(PlayerSelect, TheBackOkBarLeavesOutItsEdgesAndItsGap) {
    struct Case {
        int x, y;
        bool leaving;
        std::vector<std::int32_t> messages;
    };
    // With no player at all, ok and the gap both ask for a name.
    const Case cases[] = {
        {237, 430, false, {}}, {404, 430, false, {}}, {300, 419, false, {}}, {300, 443, false, {}},
        {310, 430, false, {17}}, {330, 430, false, {17}}, {331, 430, false, {17}}, {238, 442, true, {}},
    };
    for (const Case& c : cases) {
        // Opened again for each case, so the reset clears SelectLeaving and the message count that
        // the previous click left behind.
        f.Open(app::scrPlayerSelect);
        f.Click(c.x, c.y);
        EXPECT_EQ(g().PlayerSelect.SelectLeaving, c.leaving) << c.x << "," << c.y;
        std::vector<std::int32_t> shown;
        // The queue is read from index 1 up to MessageCount.
        for (int k = 1; k <= g().Msgs.MessageCount; ++k) shown.push_back(g().Msgs.MessageQueue[k]);
        EXPECT_EQ(shown, c.messages) << c.x << "," << c.y;
    }
    // With a player the gap speaks of red levels, and back slides out to the main menu.
    f.Open(app::scrPlayerSelect);
    f.AddPlayer("Ada");
    f.Click(320, 430);
    // With a player, the newest message queued by the gap is 16, not 17.
    EXPECT_EQ(g().Msgs.MessageQueue[g().Msgs.MessageCount], 16);
    f.Click(250, 430);
    EXPECT_EQ(g().PlayerSelect.SelectResult, 1);
    // Up to 30 frames of 20 ms for the panels to slide out before the screen switches.
    for (int i = 0; i < 30 && g().CurrentScreen == app::scrPlayerSelect; ++i) f.Frame(20);
    EXPECT_EQ(g().CurrentScreen, app::scrMenuReturn);
}

TEST_F(PlayerSelect, AHeldKeyStepsAtOnceThenEveryTwelveFramesThenEverySix) {
    g().Roster.CurrentLevel = 1;
    std::vector<int> steps;
    f.Key('j', true);  // J is a Down key
    for (int frame = 0; frame < 50; ++frame) {
        const std::int32_t before = g().Roster.CurrentLevel;
        f.Frame(20);
        if (g().Roster.CurrentLevel != before) steps.push_back(frame);
    }
    f.Key('j', false);
    // The repeat traced: a step on the first frame, then after 12, 12 and 12 frames, then every 6:
    // six steps in 50 frames take level 1 to 7.
    EXPECT_EQ(steps, (std::vector<int>{0, 12, 24, 36, 42, 48}));
    EXPECT_EQ(g().Roster.CurrentLevel, 7);
    EXPECT_TRUE(g().SoundsPlayed.empty());
    // A tap of one frame steps exactly once.
    f.Frame(20);
    // K steps the other way, and a one-frame tap moves 7 to 6 only once.
    f.Tap('k');
    f.Frame(20);
    EXPECT_EQ(g().Roster.CurrentLevel, 6);
}

TEST_F(PlayerSelect, AHeldMouseButtonRepeatsTheLevelArrowAboutEvery100Ms) {
    f.Move(340, 350);  // the lower level arrow
    f.Button(true);
    std::vector<std::int32_t> levels;
    for (int frame = 0; frame < 12; ++frame) {
        f.Frame(20);
        levels.push_back(g().Roster.CurrentLevel);
    }
    f.Button(false);
    f.Frame(20);
    // Each frame is 20 ms, so five frames make 100 ms: the level reads 2 for frames 0 to 4, 3 for
    // 5 to 9, then 4.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4}));
    EXPECT_EQ(g().Roster.CurrentLevel, 4);
    // The player arrows do not repeat.
    f.AddPlayer("A");
    f.AddPlayer("B");
    f.Move(50, 290);
    f.Button(true);
    for (int frame = 0; frame < 12; ++frame) f.Frame(20);
    f.Button(false);
    // Twelve held frames on a player arrow must not keep stepping the player; the test ends on
    // player 1.
    EXPECT_EQ(g().Roster.CurrentPlayer, 1);
}

kit::Rgb Green() { return {0, 255, 0}; }
kit::Rgb Yellow() { return {255, 255, 0}; }
kit::Rgb Red() { return {255, 0, 0}; }
bool Same(kit::Rgb a, kit::Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

TEST(LevelRows, ColoursShowWhatTheSelectedPlayerMayPlay) {
    struct Row {
        bool shown;
        std::int32_t level;
        kit::Rgb colour;
    };
    struct Case {
        const char* what;
        std::int32_t current, count, players, highest;
        bool cheat;
        Row rows[3];
    };
    // Rows are the level before, the current one and the next; a row is hidden past the set's
    // ends. Green marks the current level when the player may play it, yellow another playable
    // level, red one past the player's highest; the cheat makes every row playable.
    const Case cases[] = {
        {"no player", 1, 12, 0, 1, false, {{false, 0, {}}, {true, 1, Red()}, {true, 2, Red()}}},
        {"new player", 1, 12, 1, 1, false, {{false, 0, {}}, {true, 1, Green()}, {true, 2, Red()}}},
        {"one-level set", 1, 1, 1, 1, false, {{false, 0, {}}, {true, 1, Green()}, {true, 2, Red()}}},
        {"at his highest", 3, 12, 1, 3, false, {{true, 2, Yellow()}, {true, 3, Green()}, {true, 4, Red()}}},
        {"below his highest", 3, 12, 1, 5, false, {{true, 2, Yellow()}, {true, 3, Green()}, {true, 4, Yellow()}}},
        {"a red level", 4, 12, 1, 2, false, {{true, 3, Red()}, {true, 4, Red()}, {true, 5, Red()}}},
        {"no player past 1", 2, 12, 0, 1, false, {{true, 1, Red()}, {true, 2, Red()}, {true, 3, Red()}}},
        {"the last level", 12, 12, 1, 12, false, {{true, 11, Yellow()}, {true, 12, Green()}, {false, 13, {}}}},
        {"cheat", 4, 12, 0, 1, true, {{true, 3, Yellow()}, {true, 4, Green()}, {true, 5, Yellow()}}},
        {"cheat at level 1", 1, 1, 0, 1, true, {{false, 0, {}}, {true, 1, Green()}, {true, 2, Yellow()}}},
    };
    for (const Case& c : cases) {
        state::Roster roster;
        roster.SetDefaults();
        // Only player 1's highest level is set, so these cases speak of the first player alone.
        roster.PlayerCount = c.players;
        roster.PlayerLevel[1] = c.highest;
        roster.CurrentLevel = c.current;
        const auto rows = frontend::LevelRowsOf(roster, c.count, c.cheat);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rows[i].shown, c.rows[i].shown) << c.what << " row " << i;
            if (!c.rows[i].shown) continue;
            EXPECT_EQ(rows[i].level, c.rows[i].level) << c.what << " row " << i;
            EXPECT_TRUE(Same(rows[i].colour, c.rows[i].colour)) << c.what << " row " << i;
        }
    }
}

TEST_F(PlayerSelect, ANameStopsGrowingAtItsWidthAndA101stPlayerIsRefusedWithoutHarm) {
    f.Type("a");
    f.Frame(20);
    for (int i = 0; i < 40; ++i) {
        f.Type("W");
        f.Frame(20);
    }
    const std::string name = g().NameEntry.NameBuffer;
    // The last W accepted is the one that takes the name to a width of 120 or more at size 14, so
    // the name stops just past that width.
    EXPECT_LT(g().Canvas.TextWidth(name.substr(0, name.size() - 1), 14), 120);
    EXPECT_GE(g().Canvas.TextWidth(name, 14), 120);
    f.Type("\b");
    f.Frame(20);
    EXPECT_EQ(g().NameEntry.NameBuffer.size(), name.size() - 1);
    // Escape comes both as a typed character and as a key, as the window delivers it, and ends the
    // name entry.
    f.Type("\x1b");
    f.Key(kit::keys::kEscape, true);
    f.Frame(20);
    f.Key(kit::keys::kEscape, false);

    state::Roster& r = g().Roster;
    // Every roster slot is filled, so the added name has nowhere to go.
    for (int p = 1; p <= state::kMaxPlayers; ++p) {
        r.PlayerName[p] = "P" + std::to_string(p);
        r.PlayerLevel[p] = 2;
    }
    r.PlayerCount = state::kMaxPlayers;
    r.CurrentPlayer = 50;
    f.AddPlayer("Extra");
    EXPECT_EQ(r.PlayerCount, state::kMaxPlayers);
    EXPECT_EQ(r.CurrentPlayer, 50);
    EXPECT_EQ(r.PlayerName[100], "P100");
    EXPECT_EQ(r.PlayerName[50], "P50");
    // The name is still being typed; Escape drops it.
    EXPECT_TRUE(g().Input.NameEditing);
    EXPECT_EQ(g().NameEntry.NameBuffer, "Extra");
    // Renaming still works with a full roster.
    f.Type("\x1b");
    f.Key(kit::keys::kEscape, true);
    f.Frame(20);
    f.Key(kit::keys::kEscape, false);
    // Typing starts a rename of the current player, the buffer starting with that player's name.
    f.Type("e");
    f.Frame(20);
    EXPECT_EQ(g().NameEntry.NameBuffer, "P50");
    f.Type("\b");
    f.Frame(20);
    f.Type("\r");
    f.Frame(20);
    // Backspace and Enter make P50 into P5, and the player's level stays 2.
    EXPECT_EQ(r.PlayerName[50], "P5");
    EXPECT_EQ(r.PlayerLevel[50], 2);
}

TEST_F(PlayerSelect, PlayLeadsToTheClosingPageForTheStandardSetsLastLevel) {
    f.AddPlayer("Ada");
    // The set's last level, however many levels the standard set holds.
    const int last = g().LevelSet.Count;
    ASSERT_GT(last, 1);
    g().Roster.PlayerLevel[1] = last;
    g().Roster.CurrentLevel = last;
    f.Tap(kit::keys::kReturn);
    for (int i = 0; i < 40 && g().CurrentScreen == app::scrPlayerSelect; ++i) f.Frame(20);
    ASSERT_EQ(g().CurrentScreen, app::scrTerminal);
    // Two long frames let the closing page slide up from 480 to 200; Escape then returns to player
    // select and sets it back to 480.
    f.Frame(2800);
    f.Frame(2800);
    EXPECT_EQ(g().ClosingPage.ClosingY, 200.0);
    f.Tap(kit::keys::kEscape);
    EXPECT_EQ(g().CurrentScreen, app::scrPlayerSelect);
    EXPECT_EQ(g().ClosingPage.ClosingY, 480.0);
}

}  // namespace
