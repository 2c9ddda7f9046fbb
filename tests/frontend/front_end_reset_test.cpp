#include <gtest/gtest.h>

#include "menu_fixture.h"

namespace {

using testing_support::MenuFixture;

// Every field the reset owns is put off its start value, and so is a field of each kind it must leave alone: the
// play state among them, which only the rules change.
TEST(FrontEndReset, SetsEveryTransientValueBackAndLeavesTheRest) {
    MenuFixture f;
    app::TMainForm& g = *f.form;
    g.Menu.MenuItemsY = 270;
    g.Menu.MenuItemsArrived = true;
    g.PlayerSelect = {-10, true, false, 306, true, false, 415, true, false, true, 2, 3, true, 1, true, true, 7, true, 9};
    g.Clicked = true;
    g.Input.NameEditing = g.Input.SpaceHeld = g.Input.EnterHeld = g.Input.UpPressed = g.Input.DownPressed = true;
    g.Credits.CreditsY = -300;
    g.ClosingPage.ClosingY = 200;
    g.CharacterSelect = {188, 340, 400, true, true, true, false, false, false, 2, true};
    g.ShowMessage(12);
    // Left alone: the intro, the decorations, the menu's selection and blink, the help page, the options, the
    // name being typed, Escape, the settings and the play.
    g.Menu.MenuItem = 4;
    g.Menu.MenuBlink = 150;
    g.Menu.MenuSmX = 30;
    g.Menu.MenuLeaving = true;
    g.InfoPages.InfoPage = 5;
    g.Options.OptRows13X = 256;
    g.NameEntry.NameBuffer = "Ada";
    g.Input.EscapePressed = true;
    g.Settings.Speed = 250;
    g.Play.PlayerHit = g.Play.Aborting = g.Play.Dying = g.Play.Exiting = g.Play.Idling = true;
    g.Play.AbortTime = g.Play.DyingTime = g.Play.ExitTime = 400;
    g.Play.MoveState = 3;

    g.ResetFrontEnd();

    EXPECT_EQ(g.Menu.MenuItemsY, 480.0);
    EXPECT_FALSE(g.Menu.MenuItemsArrived);
    const frontend::PlayerSelectState& s = g.PlayerSelect;
    EXPECT_EQ(s.PlayerPanelX, -271.0);
    EXPECT_EQ(s.LevelPanelX, 640.0);
    EXPECT_EQ(s.SelectButtonsY, 480.0);
    EXPECT_FALSE(s.PlayerPanelArrived || s.LevelPanelArrived || s.SelectButtonsArrived || s.SelectLeaving);
    EXPECT_TRUE(s.PlayerPanelOut && s.LevelPanelOut && s.SelectButtonsOut);
    EXPECT_EQ(s.SelectResult, 0);
    EXPECT_EQ(s.PlayerArrowZone, 0);
    EXPECT_EQ(s.LevelArrowZone, 0);
    EXPECT_FALSE(s.PlayerArrowClick || s.LevelArrowClick);
    // The held-key counters live for the run.
    EXPECT_TRUE(s.LevelUpHeld);
    EXPECT_EQ(s.LevelDownFrames, 9);
    EXPECT_FALSE(g.Clicked);
    EXPECT_FALSE(g.Input.NameEditing || g.Input.SpaceHeld || g.Input.EnterHeld || g.Input.UpPressed ||
                 g.Input.DownPressed);
    EXPECT_EQ(g.Credits.CreditsY, 480.0);
    EXPECT_EQ(g.ClosingPage.ClosingY, 480.0);
    const frontend::CharacterSelectState& c = g.CharacterSelect;
    EXPECT_EQ(c.CharLeftX, -92);
    EXPECT_EQ(c.CharRightX, 640);
    EXPECT_EQ(c.CharCaptionY, 480);
    EXPECT_FALSE(c.CharLeftArrived || c.CharRightArrived || c.CharCaptionArrived);
    EXPECT_TRUE(c.CharLeftOut && c.CharRightOut && c.CharCaptionOut);
    EXPECT_EQ(c.CharChoice, 0);
    EXPECT_EQ(g.Msgs.MessageCount, 0);
    EXPECT_FALSE(g.MessageShown(12));

    EXPECT_EQ(g.Menu.MenuItem, 4);
    EXPECT_EQ(g.Menu.MenuBlink, 150);
    EXPECT_EQ(g.Menu.MenuSmX, 30);
    EXPECT_TRUE(g.Menu.MenuLeaving);
    EXPECT_EQ(g.InfoPages.InfoPage, 5);
    EXPECT_EQ(g.Options.OptRows13X, 256);
    EXPECT_EQ(g.NameEntry.NameBuffer, "Ada");
    EXPECT_TRUE(g.Input.EscapePressed);
    EXPECT_EQ(g.Settings.Speed, 250);
    EXPECT_TRUE(g.Play.PlayerHit && g.Play.Aborting && g.Play.Dying && g.Play.Exiting && g.Play.Idling);
    EXPECT_EQ(g.Play.AbortTime + g.Play.DyingTime + g.Play.ExitTime, 1200);
    EXPECT_EQ(g.Play.MoveState, 3);
}

}  // namespace
