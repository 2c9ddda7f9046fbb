#include "app/screens.h"

#include "kit/color.h"
#include "render/play_field.h"
#include "sim/game_frame.h"
#include "sim/tile_animation.h"
#include "kit/display.h"
#include "level/level_error.h"

namespace app {

namespace {

// Screens still to be built show a plain colour of their own, so a screenshot tells which one runs.
void FillStandIn(TMainForm& form, kit::Rgb colour) { form.dxdraw.Fill(colour.To565()); }

// The maker's picture fades in over black during the first 255 ms; its jingle sounds once, after a second; the
// menu follows after 7.5 s or at the first fire press.
void IntroRoutine(TMainForm& form, std::int32_t lag) {
    frontend::MainMenuState& m = form.Menu;
    if (form.DXInput.Has(kit::InputState::kButton1)) {
        form.DXInput.Remove(kit::InputState::kButton1);
        form.StopSound("kelmora");
        form.SwitchScreen(scrMenuReturn);
    }
    const assets::PictureItem& picture = form.meniulist.Find("kelmora");
    if (m.IntroTime >= 255) {
        picture.Draw(form.dxdraw, 0, 0, 0);
    } else {
        form.dxdraw.Fill(0);
        picture.DrawAlpha(form.dxdraw, 0, 0, 0, static_cast<std::uint8_t>(m.IntroTime));
    }
    m.IntroTime += lag;
    if (m.IntroTime > 1000 && !m.IntroSoundPlayed) {
        form.PlaySound("kelmora");
        m.IntroSoundPlayed = true;
    }
    if (m.IntroTime > 7500) form.SwitchScreen(scrMenuReturn);
}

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

// Until the information pages and the character screen are built, a visit from a running game returns to it at
// once, through the front-end reset as the real screens do.
void InfoPagesRoutine(TMainForm& form, std::int32_t) {
    if (form.Input.HelpRequest) {
        form.ResetFrontEnd();
        form.SwitchScreen(scrGame);
        form.Input.HelpRequest = false;
        return;
    }
    FillStandIn(form, {90, 70, 20});
}
void CreditsRoutine(TMainForm& form, std::int32_t) { FillStandIn(form, {80, 20, 80}); }
void QuitRoutine(TMainForm& form, std::int32_t) { form.FormClose(); }

render::PlayField FieldOf(TMainForm& form) {
    return render::PlayField{form.Level, form.Play, form.patratele, form.perslist, form.GamePictures,
                             form.DXSpriteEngine};
}

void GameRoutine(TMainForm& form, std::int32_t lag) {
    sim::AdvancePlay(form.Rules, form.DXSpriteEngine, form.TileAnim, lag);
    render::DrawPlayField(form.dxdraw, FieldOf(form));
    sim::WatchEndings(form.Rules, lag);
}

void LevelEndRoutine(TMainForm& form, std::int32_t lag) {
    // The play stands still under the banner, but the tiles go on animating.
    sim::AnimateTiles(form.Level, form.TileAnim, lag);
    render::DrawPlayField(form.dxdraw, FieldOf(form));
    const render::GamePictures& pics = form.GamePictures;
    const int banner = form.Play.LevelResult == sim::ResultMadeIt   ? pics.youmadeit
                       : form.Play.LevelResult == sim::ResultKilled ? pics.killed
                       : form.Play.LevelResult == sim::ResultAborted ? pics.aborted
                                                                    : -1;
    if (banner >= 0) form.perslist.Items(banner).Draw(form.dxdraw, 206, 173, 0);
    sim::LevelEndFrame(form.Rules, form.Roster, form.LevelSet.Count, lag);
}

void CharacterSelectRoutine(TMainForm& form, std::int32_t) {
    if (form.Input.CharacterRequest) {
        form.Input.CharacterRequest = false;
        form.ResetFrontEnd();
        form.SwitchScreen(scrGame);
        return;
    }
    FillStandIn(form, {20, 90, 90});
}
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
