#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "level/level_set_fixtures.h"

namespace {

using testing_support::FormFixture;

std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

class KeyCommands : public ::testing::Test {
protected:
    void Type(const std::string& text) {
        for (char c : text) {
            kit::WindowEvent e;
            e.type = kit::WindowEvent::Type::kTextChar;
            e.character = static_cast<std::uint8_t>(c);
            f.form->HandleEvent(e);
        }
    }
    void Key(kit::Key key, bool down, bool alt = false, bool repeat = false) {
        kit::WindowEvent e;
        e.type = down ? kit::WindowEvent::Type::kKeyDown : kit::WindowEvent::Type::kKeyUp;
        e.key = key;
        e.mods.alt = alt;
        e.repeat = repeat;
        f.form->HandleEvent(e);
    }
    bool Fire() const { return f.form->DXInput.Has(kit::InputState::kButton1); }

    FormFixture f;
};

TEST_F(KeyCommands, TypingTheCheatCodeCollectsEveryLetterAndRunsNoneOfThem) {
    const bool sounds = f.form->Settings.SoundsEnabled;
    Type("lunarboxes");
    EXPECT_TRUE(f.form->Input.CheatMode);
    EXPECT_FALSE(f.form->Input.CheatEntry);
    EXPECT_EQ(f.form->Settings.SoundsEnabled, sounds);  // the "s" did not switch sounds
    EXPECT_FALSE(f.form->ShowFps);                       // nor the "r" the frame rate
    ASSERT_EQ(f.form->Msgs.MessageCount, 1);
    EXPECT_EQ(f.form->Msgs.MessageQueue[1], 37);
    // In cheat mode "l" no longer starts entry, "b" adds a bomb and "d" toggles invincibility.
    Type("lbd");
    EXPECT_FALSE(f.form->Input.CheatEntry);
    EXPECT_EQ(f.form->Play.BombsCarried, 1);
    EXPECT_FALSE(f.form->Input.Vulnerable);
    EXPECT_EQ(f.form->Msgs.MessageQueue[f.form->Msgs.MessageCount], 23);
    EXPECT_TRUE(f.form->Input.NameActionRequest);  // "d" also asks to delete a name
    EXPECT_EQ(f.form->Input.NameAction, 2);
}

TEST_F(KeyCommands, CheatEntryStartsAndStopsWithLowerCaseLOnly) {
    Type("l");
    EXPECT_TRUE(f.form->Input.CheatEntry);
    Type("p");  // collected, not a pause
    EXPECT_FALSE(f.form->Play.Paused);
    Type("l");  // ends entry; this "l" itself does nothing more
    EXPECT_FALSE(f.form->Input.CheatEntry);
    Type("pL");
    EXPECT_TRUE(f.form->Play.Paused);
    EXPECT_FALSE(f.form->Input.CheatEntry);
    // Only the last ten characters count, so a long stray entry still lets the code through afterwards.
    Type("lxxxxxxxxxxxxxxxxxxl");
    Type("lunarboxes");
    EXPECT_TRUE(f.form->Input.CheatMode);
    // Without cheat mode "b" and "d" add no bomb and change no invincibility.
}

TEST_F(KeyCommands, LettersRunTheirCommandsInEitherCase) {
    Type("R");
    EXPECT_TRUE(f.form->ShowFps);
    Type("Tt");  // tips off then on: both confirmations stand, one below the other
    ASSERT_EQ(f.form->Msgs.MessageCount, 2);
    EXPECT_EQ(f.form->Msgs.MessageQueue[1], 26);
    EXPECT_EQ(f.form->Msgs.MessageQueue[2], 25);
    Type("bD");
    EXPECT_EQ(f.form->Play.BombsCarried, 0);
    EXPECT_TRUE(f.form->Input.Vulnerable);
    Type("cAe;>");
    EXPECT_TRUE(f.form->Input.CharacterRequest);
    EXPECT_TRUE(f.form->Input.AddRequest);
    EXPECT_EQ(f.form->Input.NameAction, 1);
    EXPECT_TRUE(f.form->Input.SemicolonPressed);
    EXPECT_TRUE(f.form->Input.PeriodPressed);
    // While a name is typed the commands are off.
    f.form->Input.NameEditing = true;
    Type("r");
    EXPECT_TRUE(f.form->ShowFps);
}

TEST_F(KeyCommands, SpeedStepsBy50WithinItsLimitsAndRetimesTheEatingCircuits) {
    struct Case {
        std::int32_t from;
        char key;
        std::int32_t to;
    };
    // A speed from a hand-edited configuration may lie outside 200..400: each key keeps only its own bound.
    const Case cases[] = {{300, '+', 350}, {400, '+', 400}, {400, '=', 400}, {200, '-', 200}, {250, '_', 200},
                          {100, '+', 150}, {100, '-', 200}, {450, '-', 400}, {450, '+', 400}};
    for (const Case& c : cases) {
        f.form->Settings.Speed = c.from;
        f.form->TileAnim.SetSpeed(100);  // stale on purpose: every key works the rate out again
        Type(std::string(1, c.key));
        EXPECT_EQ(f.form->Settings.Speed, c.to);
        EXPECT_EQ(f.form->TileAnim.Rate(level::EatingCircuitA), (c.to - 200) / 2 + 100);
    }
}

TEST_F(KeyCommands, KRaisesTheChosenPlayersHighestLevelUpToTheLastOfTheSet) {
    auto& r = f.form->Roster;
    f.form->LevelSet.Count = 3;
    r.CurrentPlayer = 2;
    r.PlayerLevel[2] = 1;
    r.CurrentLevel = 2;
    Type("k");
    EXPECT_EQ(r.PlayerLevel[2], 2);
    EXPECT_EQ(r.CurrentLevel, 3);  // the level chosen was the one just opened
    Type("K");
    EXPECT_EQ(r.PlayerLevel[2], 3);
    EXPECT_EQ(r.CurrentLevel, 4);  // one past the last level: the player screen deals with that selection
    Type("k");
    EXPECT_EQ(r.PlayerLevel[2], 3);
    EXPECT_EQ(r.CurrentLevel, 4);
}

TEST_F(KeyCommands, EnterIsFireOncePerPressAndPlainUpDownNeverReachTheKeyHandler) {
    Key(kit::keys::kReturn, true);
    EXPECT_TRUE(Fire());
    EXPECT_TRUE(f.form->Input.EnterHeld);
    f.form->DXInput.Remove(kit::InputState::kButton1);  // a screen consumed it
    f.Frame(20);
    Key(kit::keys::kReturn, true, false, true);  // the system's auto-repeat while held
    EXPECT_FALSE(Fire());
    f.Frame(20);
    EXPECT_FALSE(Fire());
    Key(kit::keys::kReturn, false);
    EXPECT_FALSE(f.form->Input.EnterHeld);
    Key(kit::keys::kReturn, true);
    Key(kit::keys::kReturn, false);  // released before any screen took it
    EXPECT_FALSE(Fire());

    // Held Alt+Enter switches the screen mode once, not at every repeat.
    const bool full = f.display.FullScreen();
    Key(kit::keys::kReturn, true, true);
    Key(kit::keys::kReturn, true, true, true);
    EXPECT_NE(f.display.FullScreen(), full);
    Key(kit::keys::kReturn, false, true);

    Key(kit::keys::kUp, true);
    Key(kit::keys::kDown, true);
    EXPECT_FALSE(f.form->Input.UpPressed || f.form->Input.DownPressed);
    Key(kit::keys::kUp, true, true);
    Key(kit::keys::kDown, true, true);
    EXPECT_TRUE(f.form->Input.UpPressed && f.form->Input.DownPressed);
    // The plain arrow still steers: the input states read the keyboard itself.
    f.Frame(20);
    EXPECT_TRUE(f.form->DXInput.Has(kit::InputState::kUp));
}

TEST_F(KeyCommands, MusicAndSoundsSwitchWithTheirMessages) {
    f.form->Settings.MusicEnabled = true;
    Type("m");
    EXPECT_FALSE(f.form->Settings.MusicEnabled);
    EXPECT_EQ(f.form->MusicPlayer.CurrentSong, -1);
    Type("M");  // in the menus music comes back with song 1
    EXPECT_TRUE(f.form->Settings.MusicEnabled);
    EXPECT_EQ(f.form->MusicPlayer.CurrentSong, 1);
    Type("s");
    EXPECT_FALSE(f.form->Settings.SoundsEnabled);
    Type("s");
    EXPECT_TRUE(f.form->Settings.SoundsEnabled);
    const auto& m = f.form->Msgs;
    ASSERT_EQ(m.MessageCount, 4);
    EXPECT_EQ(m.MessageQueue[1], 13);
    EXPECT_EQ(m.MessageQueue[2], 12);
    EXPECT_EQ(m.MessageQueue[3], 15);
    EXPECT_EQ(m.MessageQueue[4], 14);
}

TEST_F(KeyCommands, TipsOffIgnoresTipsWithoutSoundOrShownFlag) {
    f.form->Settings.ShowTips = false;
    f.form->SoundsPlayed.clear();
    for (int tip = 2; tip <= 7; ++tip) f.form->ShowMessage(tip);
    EXPECT_EQ(f.form->Msgs.MessageCount, 0);
    EXPECT_TRUE(f.form->SoundsPlayed.empty());
    for (int tip = 2; tip <= 7; ++tip) EXPECT_FALSE(f.form->MessageShown(tip));
    f.form->ShowMessage(26);
    EXPECT_EQ(f.form->SoundsPlayed, std::vector<std::string>{"aparemesaj"});
}

TEST_F(KeyCommands, MouseClickIsFireAndPositionsArriveInSurfacePixels) {
    kit::WindowEvent e;
    e.type = kit::WindowEvent::Type::kMouseMove;
    e.x = 300;
    e.y = 200;
    f.form->HandleEvent(e);
    EXPECT_EQ(f.form->Input.MouseX, 300);
    EXPECT_TRUE(f.form->Input.MouseMoved);
    f.form->Input.MouseDownReset = 9;
    e.type = kit::WindowEvent::Type::kMouseDown;
    f.form->HandleEvent(e);
    EXPECT_TRUE(Fire());
    EXPECT_TRUE(f.form->Input.MouseDown);
    EXPECT_EQ(f.form->Input.MouseDownReset, 0);
    e.type = kit::WindowEvent::Type::kMouseUp;
    f.form->HandleEvent(e);
    EXPECT_FALSE(f.form->Input.MouseDown);
}

// The enemies' paths and the lives they cost follow from the level's seed alone: switching the music off and on in
// a level whose song is chosen at random (which draws a song) changes nothing of the play.
TEST(RulesGenerator, MusicOffAndOnInALevelLeavesTheEnemiesPathsAlone) {
    struct Outcome {
        std::vector<std::int32_t> enemies;  // X, Y and MoveDir of each enemy left, in turn
        std::int32_t lives;
    };
    auto play = [](bool music_twice) {
        FormFixture f;
        // A room of pillars: where a pillar blocks an enemy's way and both ways round it are open, it takes either by
        // chance.
        f.data.Write("Brambulon.lev", AsText(level_testing::Bytes(level_testing::Set({level_testing::LevelFromRows(
                                          {"@#..........", "##.#.#.#.#..", "............", ".#.#E#.#.#..",
                                           "............", ".#.#.#.#E#..", "............", "E..........."},
                                          "computer.dxg")}))));
        std::string cfg = f.data.Read("Brambulon.cfg");
        const std::string fixed = "\nLevel1 = ";
        const std::size_t at = cfg.find(fixed);
        EXPECT_NE(at, std::string::npos);
        cfg.replace(at, cfg.find(';', at) - at, fixed + "0");
        f.data.Write("Brambulon.cfg", cfg);
        f.form = std::make_unique<app::TMainForm>(f.display, f.clock, f.data.Folder(), true);
        f.form->FormCreate();
        f.form->ShowWindow();
        app::TMainForm& g = *f.form;
        g.Roster.CurrentLevel = 1;
        g.SwitchScreen(app::scrLevelStart);
        f.Frame(20);
        EXPECT_EQ(g.CurrentScreen, app::scrGame);
        for (int frame = 1; frame <= 300; ++frame) {
            if (music_twice && (frame == 10 || frame == 12)) {
                kit::WindowEvent e;
                e.type = kit::WindowEvent::Type::kTextChar;
                e.character = 'm';
                g.HandleEvent(e);
            }
            f.Frame(20);
        }
        EXPECT_TRUE(g.Settings.MusicEnabled);
        Outcome o{{}, g.Play.Lives};
        for (int k = 1; k <= g.Level.EnemyCount; ++k) {
            const level::Enemy& e = g.Level.Enemies[k];
            o.enemies.insert(o.enemies.end(),
                             {static_cast<std::int32_t>(e.X), static_cast<std::int32_t>(e.Y), e.MoveDir});
        }
        return o;
    };
    const Outcome quiet = play(false);
    EXPECT_EQ(quiet.enemies.size(), 9u);
    const Outcome switched = play(true);
    EXPECT_EQ(switched.enemies, quiet.enemies);
    EXPECT_EQ(switched.lives, quiet.lives);
}

}  // namespace
