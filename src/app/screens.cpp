#include "app/screens.h"

#include "kit/color.h"
#include "level/viewport.h"
#include "render/play_field.h"
#include "kit/display.h"
#include "level/level_error.h"

namespace app {

namespace {

// Screens still to be built show a plain colour of their own, so a screenshot tells which one runs.
void FillStandIn(TMainForm& form, kit::Rgb colour) { form.dxdraw.Fill(colour.To565()); }

void IntroRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {10, 10, 40}); }

void MenuReturnRoutine(TMainForm& form, std::int32_t) {
    form.ResetFrontEnd();
    form.StartMusic(form.Settings.LevelSong[0]);
    form.SwitchScreen(scrMainMenu);
}

void MainMenuRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {20, 30, 90}); }
void PlayerSelectRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {20, 80, 60}); }

void LevelStartRoutine(TMainForm& form, std::int32_t) {
    try {
        form.loadlevel(form.Roster.CurrentLevel);
    } catch (const std::exception& e) {
        // A level that cannot start is reported, and the player is back where he chooses a level.
        kit::ShowErrorBox(kApplicationTitle, e.what(), form.Headless());
        form.ResetFrontEnd();
        form.SwitchScreen(scrPlayerSelect);
        return;
    }
    form.Play.Paused = false;
    form.SwitchScreen(scrGame);
}

void InfoPagesRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {90, 70, 20}); }
void CreditsRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {80, 20, 80}); }
void QuitRoutine(TMainForm& form, std::int32_t) { form.FormClose(); }
// Until the rules of play run here, the game screen shows the level as it stands, the player at his start.
void GameRoutine(TMainForm& form, std::int32_t lag) {
    const sim::PlayState& p = form.Play;
    form.DXSpriteEngine.EX = level::ViewportX(form.Level.Width, p.MurphyX);
    form.DXSpriteEngine.EY = level::ViewportY(form.Level.Height, p.MurphyY);
    form.PlayerSprite.X = p.MurphyX - 20;
    form.PlayerSprite.Y = p.MurphyY - 20;
    form.PlayerSprite.Image = form.perslist.IndexOf(form.Settings.Character == 1 ? "ball" : "eddie");
    render::DrawPlayField(form.dxdraw,
                          render::PlayField{form.Level, form.TileAnim, form.Play, form.patratele, form.perslist,
                                            form.GamePictures, form.DXSpriteEngine},
                          lag);
}
void LevelEndRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {90, 20, 20}); }
void CharacterSelectRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {20, 90, 90}); }
void TerminalRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {40, 40, 40}); }
void OptionsRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {60, 60, 110}); }

}  // namespace

void EmptyRoutine(TMainForm&, std::int32_t) {}

ScreenRoutineFn RoutineOf(std::uint8_t code) {
    switch (code) {
    case scrIntro: return IntroRoutine;
    case scrMenuReturn: return MenuReturnRoutine;
    case scrMainMenu: return MainMenuRoutine;
    case scrPlayerSelect: return PlayerSelectRoutine;
    case scrLevelStart: return LevelStartRoutine;
    case scrInfoPages: return InfoPagesRoutine;
    case scrCredits: return CreditsRoutine;
    case scrQuit: return QuitRoutine;
    case scrGame: return GameRoutine;
    case scrLevelEnd: return LevelEndRoutine;
    case scrCharacterSelect: return CharacterSelectRoutine;
    case scrTerminal: return TerminalRoutine;
    case scrOptions: return OptionsRoutine;
    default: return nullptr;
    }
}

}  // namespace app
