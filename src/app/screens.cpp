#include "app/screens.h"

#include "app/editor_screen.h"
#include "level/par_times.h"
#include "render/play_field.h"
#include "sim/game_frame.h"
#include "sim/tile_animation.h"
#include "kit/display.h"
#include "level/level_error.h"

namespace app {

namespace {

// The menu screens live in frontend/: each routine hands its screen the menus' view and the screen's own state.
void IntroRoutine(TMainForm& form, std::int32_t lag) { frontend::IntroFrame(form.MenuView, form.Intro, lag); }
void MenuReturnRoutine(TMainForm& form, std::int32_t) { frontend::MenuReturnFrame(form.MenuView); }
void MainMenuRoutine(TMainForm& form, std::int32_t lag) {
    frontend::MainMenuFrame(form.MenuView, form.Menu, form.InfoPages, lag);
}
void PlayerSelectRoutine(TMainForm& form, std::int32_t lag) {
    frontend::PlayerSelectFrame(form.MenuView, form.PlayerSelect, form.NameEntry, lag);
    if (form.PlayerSelect.EditorWanted && form.CurrentScreen == scrPlayerSelect) {
        form.PlayerSelect.EditorWanted = false;
        form.OpenEditor(form.LevelsFilePath, scrPlayerSelect);
    }
}
void InfoPagesRoutine(TMainForm& form, std::int32_t) { frontend::InfoPagesFrame(form.MenuView, form.InfoPages); }
void CreditsRoutine(TMainForm& form, std::int32_t lag) { frontend::CreditsFrame(form.MenuView, form.Credits, lag); }
void CharacterSelectRoutine(TMainForm& form, std::int32_t lag) {
    frontend::CharacterSelectFrame(form.MenuView, form.CharacterSelect, lag);
}
void TerminalRoutine(TMainForm& form, std::int32_t lag) {
    frontend::ClosingPageFrame(form.MenuView, form.ClosingPage, lag);
}
void OptionsRoutine(TMainForm& form, std::int32_t lag) { frontend::OptionsFrame(form.MenuView, form.Options, lag); }
void QuitRoutine(TMainForm& form, std::int32_t) { form.FormClose(); }
void RecordsRoutine(TMainForm& form, std::int32_t) {
    frontend::RecordsPageFrame(form.MenuView, form.RecordsPage, frontend::RecordsView{form.Records, form.ParTimes});
    if (form.RecordsPage.ReplayRequest > 0 && form.CurrentScreen == scrRecords)
        form.PlayRecordReplay(form.RecordsPage.ReplayRequest);
}
// The replay's own game runs its frames in step with this one's, and its picture is this frame's.
void ReplayRoutine(TMainForm& form, std::int32_t lag) {
    if (!form.Replay || form.Input.EscapePressed) {
        form.Input.EscapePressed = false;
        form.StopReplay();
        return;
    }
    if (!form.Replay->Advance(lag)) {
        form.StopReplay();
        return;
    }
    const kit::Surface& shown = form.Replay->Screen();
    form.dxdraw.Blit(shown, kit::Rect{0, 0, shown.Width(), shown.Height()}, 0, 0);
}

void LevelStartRoutine(TMainForm& form, std::int32_t lag) {
    try {
        if (TestPlaying(form)) LoadTestLevel(form);
        else form.loadlevel(form.Roster.CurrentLevel);
    } catch (const std::exception& e) {
        if (TestPlaying(form)) {
            EndTestPlay(form, std::string("Cannot be played: ") + e.what());
            return;
        }
        // A level that cannot start is reported, and the player is back where he chooses a level.
        kit::ShowErrorBox(kApplicationTitle, e.what(), form.Headless());
        form.ResetFrontEnd();
        form.SwitchScreen(scrPlayerSelect);
        return;
    }
    form.BeginLevelRun(lag);
    form.SwitchScreen(scrGame);
}

// "Time 0:12.34    Best 0:11.02    Par 0:10.50    New record!" on the bar the messages stand on, in their colour.
void DrawEndLine(TMainForm& form, int y) {
    constexpr int kSize = 12;
    const TMainForm::LevelEndLine& line = form.EndLine;
    std::string text = "Time " + level::FormatPlayTime(line.time_ms);
    if (line.best_ms > 0) text += "    Best " + level::FormatPlayTime(line.best_ms);
    if (line.par_ms > 0) text += "    Par " + level::FormatPlayTime(line.par_ms);
    if (line.new_record) text += "    New record!";
    if (form.GamePictures.mesajfond >= 0) form.perslist.Items(form.GamePictures.mesajfond).Draw(form.dxdraw, 70, y, 0);
    form.Canvas.TextOut(form.dxdraw, 320 - form.Canvas.TextWidth(text, kSize) / 2, y + 2, text, kSize,
                        kit::Rgb{128, 0, 0});
}

render::PlayField FieldOf(TMainForm& form) {
    return render::PlayField{form.Level, form.Play, form.patratele, form.perslist, form.GamePictures,
                             form.DXSpriteEngine};
}

void GameRoutine(TMainForm& form, std::int32_t lag) {
    // Holding the rewind key runs the level backwards at twice real speed, two kept frames a drawn frame; the
    // endings wait meanwhile, and what the frames taken back made heard goes quiet. A paused game stays as it
    // stands.
    if (form.Input.RewindHeld && !form.Play.Paused) {
        form.Rewind.StepBack(2);
        form.Effects.StopAll();
        render::DrawPlayField(form.dxdraw, FieldOf(form));
        return;
    }
    const bool paused = form.Play.Paused;
    const rewinding::FrameInput input = rewinding::InputOf(form.Rules, lag);
    sim::AdvancePlay(form.Rules, form.DXSpriteEngine, form.TileAnim, lag);
    render::DrawPlayField(form.dxdraw, FieldOf(form));
    sim::WatchEndings(form.Rules, lag);
    // A paused frame still moves the tiles and the endings' clocks: the history cannot play it again.
    if (paused) form.Rewind.Disturb();
    else form.Rewind.Record(input);
    // A quick restart overrides whatever else the frame asked for: the player wants the level again, now.
    if (form.Input.RestartRequest) {
        form.Input.RestartRequest = false;
        form.RestartLevel();
    }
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
    // The run counts in the records as the screen first shows; a won one says how it stands under the banner.
    if (form.Play.LevelEndTime == 0) form.EndLevelRun(form.Play.LevelResult);
    if (banner >= 0 && form.EndLine.shown) DrawEndLine(form, 173 + form.perslist.Items(banner).PatternHeight() + 8);
    if (TestPlaying(form)) TestPlayLevelEnd(form, lag);
    else sim::LevelEndFrame(form.Rules, form.Roster, form.LevelSet.Count, lag);
}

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
    case scrRecords: return RecordsRoutine;
    case scrReplay: return ReplayRoutine;
    case scrEditor: return EditorFrame;
    default: return nullptr;
    }
}

}  // namespace app
