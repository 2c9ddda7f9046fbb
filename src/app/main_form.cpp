#include "app/main_form.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/player_pictures.h"
#include "app/screens.h"
#include "app/screenshots.h"
#include "kit/data_file.h"
#include "kit/text_compare.h"
#include "level/level_error.h"
#include "sim/play_commands.h"

namespace app {

using kit::keys::kKpEnter;
using kit::keys::kReturn;

TMainForm::TMainForm(kit::Display& display, const kit::Clock& clock, std::string program_dir, bool headless)
    : DXTimer(clock), dxdraw(kit::kScreenWidth, kit::kScreenHeight),
      AudioOut(MakeAudioOutput(headless, SoundsPlayed, SongsStarted)), Effects(*AudioOut, DXWaveList1, Settings),
      MusicPlayer(*AudioOut, Settings, MusicRandom, [this](std::int32_t n) { ShowMessage(n); }, program_dir),
      display_(display), clock_(clock),
      program_dir_(std::move(program_dir)), saves_dir_(program_dir_), headless_(headless) {}

TMainForm::~TMainForm() = default;

void TMainForm::ShowWindow() {
    if (closed_) return;
    display_.SetCaption(kApplicationTitle);
    display_.Initialize();
    DXDrawInitialize();
    // After the window's first reset, which clears the messages.
    if (records_damaged_) ShowMessage(kRecordsDamagedMessage);
    records_damaged_ = false;
}

bool TMainForm::Idle() {
    if (closed_) return false;
    const std::int32_t lag = DXTimer.Tick();
    if (lag == 0) return false;
    const bool drawable = display_.CanDraw();
    DXTimerTimer(lag);
    return drawable;
}

void TMainForm::SwitchScreen(std::uint8_t code) {
    // The help pages and the character screen give a game back only when they were opened from one; the game
    // may ask for both in one frame, so coming from either counts.
    const std::uint8_t previous = CurrentScreen;
    CurrentScreen = code;
    DXTimer.SetEnabled(false);
    switch (code) {
    case scrPlayerSelect:
        StartMusic(Settings.LevelSong[0]);
        Input.AddRequest = false;
        Input.NameActionRequest = false;
        Input.RecordsRequest = false;
        Input.EditorRequest = false;
        break;
    case scrRecords:
        // From the player screen the page opens at the level chosen there; back from a replay it stays as it was.
        if (previous == scrPlayerSelect) RecordsPage.Chosen = Roster.CurrentLevel;
        break;
    case scrLevelStart:
        if (Roster.CurrentLevel >= 0 && Roster.CurrentLevel <= state::kMaxLevelSongs)
            StartMusic(Settings.LevelSong[static_cast<std::size_t>(Roster.CurrentLevel)]);
        break;
    case scrOptions:
        frontend::EnterOptions(Options, Settings);
        break;
    // The level-end screen asks for neither: coming from it, the game asked in the very frame its ending ran out,
    // and it goes back to the game, which still holds the ending and counts the level right after.
    case scrInfoPages:
        InfoPages.OpenedFromGame = previous == scrGame || previous == scrLevelEnd || previous == scrCharacterSelect;
        break;
    case scrCharacterSelect:
        CharacterSelect.OpenedFromGame = previous == scrGame || previous == scrLevelEnd;
        break;
    default:
        break;
    }
    // Code 4 and codes past the last screen leave the running routine in place.
    if (ScreenRoutineFn routine = RoutineOf(code)) ScreenRoutine = routine;
    DXTimer.SetEnabled(true);
}

void TMainForm::DXTimerTimer(std::int32_t lag_ms) {
    if (!display_.CanDraw()) return;
    DXInput.Update(Keyboard);
    AgeMessages(Msgs, lag_ms);
    if (ScreenRoutine) ScreenRoutine(*this, lag_ms);
    LevelRun.Frame(lag_ms);
    if (ShowFps) {
        char text[32];
        std::snprintf(text, sizeof text, "FPS: %d", static_cast<int>(DXTimer.FrameRate()));
        Canvas.TextOut(dxdraw, 0, 0, text, 12, kit::Rgb{255, 255, 255});
    }
    DrawMessages();
    display_.Present(dxdraw);
}

void TMainForm::DXTimerActivate() { display_.SetCaption(kApplicationTitle); }

void TMainForm::DXTimerDeactivate() { display_.SetCaption(std::string(kApplicationTitle) + " [Pause]"); }

void TMainForm::DXDrawInitialize() {
    perslist.Prepare();
    meniulist.Prepare();
    patratele.Prepare();
    ResetFrontEnd();
    DXTimer.SetEnabled(true);
    display_.SetCursorVisible(false);
}

void TMainForm::DXDrawFinalize() { DXTimer.SetEnabled(false); }

void TMainForm::ResetFrontEnd() {
    // The play state is the rules' own: a level begins with it fresh, and coming back to a running game from the
    // help pages, the character screen or a switch of the display mode leaves it as it stood (a circuit being
    // taken is taken, a dead player stays dead).
    // 1. The main menu's item column.
    Menu.MenuItemsY = 480.0;
    // 2. The player screen's panels and bar.
    PlayerSelect.PlayerPanelX = -271.0;
    PlayerSelect.PlayerPanelArrived = false;
    PlayerSelect.LevelPanelX = 640.0;
    PlayerSelect.LevelPanelArrived = false;
    PlayerSelect.SelectButtonsY = 480.0;
    PlayerSelect.SelectButtonsArrived = false;
    // 3.
    Clicked = false;
    Menu.MenuItemsArrived = false;
    // 4. The player screen's leaving, result and arrows; no name is being typed.
    PlayerSelect.SelectLeaving = false;
    PlayerSelect.PlayerPanelOut = true;
    PlayerSelect.LevelPanelOut = true;
    PlayerSelect.SelectButtonsOut = true;
    PlayerSelect.SelectResult = 0;
    PlayerSelect.PlayerArrowClick = false;
    PlayerSelect.PlayerArrowZone = 0;
    PlayerSelect.LevelArrowClick = false;
    PlayerSelect.LevelArrowZone = 0;
    Input.NameEditing = false;
    // 5.
    Input.SpaceHeld = false;
    // 6.
    Credits.CreditsY = 480.0;
    // 7. The character screen.
    CharacterSelect.CharLeftX = -92;
    CharacterSelect.CharLeftArrived = false;
    CharacterSelect.CharRightX = 640;
    CharacterSelect.CharRightArrived = false;
    CharacterSelect.CharCaptionY = 480;
    CharacterSelect.CharCaptionArrived = false;
    CharacterSelect.CharLeftOut = true;
    CharacterSelect.CharRightOut = true;
    CharacterSelect.CharCaptionOut = true;
    CharacterSelect.CharChoice = 0;
    // 8.
    Input.EnterHeld = false;
    // 9. Every standing message goes, and the tips may be shown again.
    ClearMessages(Msgs);
    // 10.
    Input.UpPressed = false;
    Input.DownPressed = false;
    // 11.
    ClosingPage.ClosingY = 480.0;
}

void TMainForm::HandleEvent(const kit::WindowEvent& e) {
    using Type = kit::WindowEvent::Type;
    if (closed_) return;
    LevelRun.Event(e);
    switch (e.type) {
    case Type::kKeyDown: {
        Keyboard.Press(e.key);
        // The window spends plain arrow keys on moving the focus between controls, so the key-down handler
        // sees them only while Alt is held. Deliberate: Alt+Up and Alt+Down are the list keys.
        const bool arrow = e.key == kit::keys::kUp || e.key == kit::keys::kDown || e.key == kit::keys::kLeft ||
                           e.key == kit::keys::kRight;
        if (!arrow || e.mods.alt) FormKeyDown(e.key, e.mods, e.repeat);
        // The editor takes every key, the arrows and the system's repeats included.
        if (CurrentScreen == scrEditor) EditorKeyDown(Editor, e.key, e.mods);
        break;
    }
    case Type::kKeyUp:
        Keyboard.Release(e.key);
        FormKeyUp(e.key, e.mods);
        if (CurrentScreen == scrEditor) EditorKeyUp(Editor, e.key, e.mods);
        break;
    case Type::kTextChar:
        FormKeyPress(e.character);
        break;
    case Type::kMouseMove:
        Input.MouseX = e.x;
        Input.MouseY = e.y;
        Input.MouseMoved = true;
        if (CurrentScreen == scrEditor) EditorMouse(Editor, e);
        break;
    case Type::kMouseDown:
        // The editor's buttons paint: they click nothing of the menus.
        if (CurrentScreen == scrEditor) {
            EditorMouse(Editor, e);
            break;
        }
        DXInput.Add(kit::InputState::kButton1);
        Input.MouseDownReset = 0;
        Input.MouseDown = true;
        break;
    case Type::kMouseUp:
        if (CurrentScreen == scrEditor) EditorMouse(Editor, e);
        Input.MouseDown = false;
        break;
    case Type::kMouseWheel:
        if (CurrentScreen == scrEditor) EditorWheel(Editor, e.wheel);
        break;
    case Type::kFocusGained:
        DXTimerActivate();
        break;
    case Type::kFocusLost:
        DXTimerDeactivate();
        break;
    case Type::kClose:
        // Over unsaved changes in the level editor, the editor asks first and closes the window once answered.
        // A test run over unsaved edits ends first, so that the question is asked on the editor's screen.
        if (Editor.Open && Editor.TestPlay.Active && Editor.Doc.Unsaved()) EndTestPlay(*this, "Test run ended.");
        if (CurrentScreen == scrEditor && EditorAsksBeforeClosing(Editor)) break;
        FormClose();
        break;
    case Type::kPadDown:
    case Type::kPadUp:
        FormPadButton(e.pad, e.type == Type::kPadDown);
        break;
    }
}

void TMainForm::FormKeyDown(kit::Key key, kit::Modifiers mods, bool repeat) {
    // The system's key repeat must not fire again or flip the screen mode again while Enter is held.
    const bool enter = (key == kReturn || key == kKpEnter) && !repeat;
    if (key == kit::keys::kEscape) Input.EscapePressed = true;
    // Enter is the fire key once per press: the state goes in here and leaves on release unless consumed.
    if (enter && !mods.alt && !Input.NameEditing) {
        DXInput.Add(kit::InputState::kButton1);
        Input.EnterHeld = true;
    }
    if (key == kit::keys::kSpace) Input.SpaceHeld = true;
    if (mods.ctrl) Input.CtrlHeld = true;
    if (key == kit::keys::kPageUp) Input.PageUpHeld = true;
    if (key == kit::keys::kPageDown) Input.PageDownHeld = true;
    if (key == kit::keys::kBackspace) Input.RewindHeld = true;
    if (key == kit::keys::kUp) Input.UpPressed = true;
    if (key == kit::keys::kDown) Input.DownPressed = true;
    if (key == kit::keys::kF1 && !Input.NameEditing && !Input.HelpRequest) Input.HelpRequest = true;
    if (enter && mods.alt) ToggleFullScreen();
    if (key == kit::keys::kF12 && !repeat) TakeScreenshot();
    // F5 starts the level again; the game frame acts on it, so it counts only while a level is played.
    if (key == kit::keys::kF5 && !repeat && CurrentScreen == scrGame) Input.RestartRequest = true;
    // F2 on the player screen: the level editor (the screen takes it once its panels stand).
    if (key == kit::keys::kF2 && !repeat && CurrentScreen == scrPlayerSelect && !Input.NameEditing)
        Input.EditorRequest = true;
    // F11: the window one size larger, from the largest that fits the display back to once.
    if (key == kit::keys::kF11 && !repeat)
        display_.SetWindowScale(display_.WindowScale() % display_.MaxWindowScale() + 1);
}

void TMainForm::TakeScreenshot() {
    std::string error;
    if (SaveScreenshot(SavesDir(), dxdraw, &error).empty()) {
        std::fprintf(stderr, "brambulon: %s\n", error.c_str());
        ShowMessage(39);
    } else {
        ShowMessage(38);
    }
}

void TMainForm::FormKeyUp(kit::Key key, kit::Modifiers mods) {
    const bool enter = key == kReturn || key == kKpEnter;
    if (key == kit::keys::kSpace) Input.SpaceHeld = false;
    if (!mods.ctrl) Input.CtrlHeld = false;
    if (enter && !mods.alt && !Input.NameEditing) {
        DXInput.Remove(kit::InputState::kButton1);
        Input.EnterHeld = false;
    }
    if (key == kit::keys::kPageUp) Input.PageUpHeld = false;
    if (key == kit::keys::kPageDown) Input.PageDownHeld = false;
    if (key == kit::keys::kBackspace) Input.RewindHeld = false;
}

void TMainForm::FormKeyPress(std::uint8_t c) {
    static constexpr std::string_view kCheatCode = "lunarboxes";
    Input.TypedChar = c;
    // The editor's letters are its own: none of them may toggle, pause or skip anything of the game.
    if (CurrentScreen == scrEditor) {
        EditorTyped(Editor, c);
        return;
    }
    // Only a lower-case "l" starts or stops cheat entry. Deliberate: L also steers right, so a player who
    // steers with L collects his typed commands between two presses instead of running them.
    if (c == kCheatCode[0] && !Input.NameEditing && !Input.CheatMode) Input.CheatEntry = !Input.CheatEntry;
    if (Input.CheatEntry) {
        Input.CheatBuffer += static_cast<char>(c);
        if (Input.CheatBuffer.size() > kCheatCode.size())
            Input.CheatBuffer.erase(0, Input.CheatBuffer.size() - kCheatCode.size());
        if (Input.CheatBuffer == kCheatCode) {
            Input.CheatMode = true;
            ShowMessage(37);
            Input.CheatEntry = false;
        }
        return;
    }
    if (Input.NameEditing) return;
    const char lower = kit::AsciiLower(static_cast<char>(c));
    if (lower == 'r') ShowFps = !ShowFps;
    if (lower == 'c') Input.CharacterRequest = true;
    if (lower == 'p') sim::TogglePause(Play);
    if (lower == 't') {
        Settings.ShowTips = !Settings.ShowTips;
        ShowMessage(Settings.ShowTips ? 25 : 26);
    }
    if (lower == 'd' && Input.CheatMode) {
        Input.Vulnerable = !Input.Vulnerable;
        ShowMessage(Input.Vulnerable ? 24 : 23);
    }
    if (lower == 'b' && Input.CheatMode) {
        sim::AddCheatBomb(Play);
        Rewind.Disturb();
    }
    if (lower == 'a') Input.AddRequest = true;
    if (lower == 'v' && CurrentScreen == scrPlayerSelect) Input.RecordsRequest = true;
    if (c == ';' || c == ':') Input.SemicolonPressed = true;
    if (c == '.' || c == '>') Input.PeriodPressed = true;
    if (lower == 'e') {
        Input.NameActionRequest = true;
        Input.NameAction = 1;
    }
    if (lower == 'd') {
        Input.NameActionRequest = true;
        Input.NameAction = 2;
    }
    if (lower == 'k' && !TestPlaying(*this)) {
        // Skips a level: the chosen player may now play one level further, up to the last of the set; a test-play
        // of the editor's counts for nothing.
        const int p = Roster.CurrentPlayer;
        if (p >= 1 && p <= state::kMaxPlayers && Roster.PlayerLevel[p] < LevelSet.Count) {
            ++Roster.PlayerLevel[p];
            if (Roster.PlayerLevel[p] == Roster.CurrentLevel) ++Roster.CurrentLevel;
        }
    }
    if (c == '-' || c == '_') ChangeSpeed(-50);
    if (c == '+' || c == '=') ChangeSpeed(+50);
    if (lower == 'm') ToggleMusic();
    if (lower == 's') ToggleSounds();
}

void TMainForm::ChangeSpeed(std::int32_t delta) {
    // Each key keeps only the bound it moves towards: a speed the player wrote into the configuration outside
    // 200..400 stays as it is until the keys move it, and "+" from 100 gives 150.
    const std::int64_t speed = static_cast<std::int64_t>(Settings.Speed) + delta;
    SetSpeed(static_cast<std::int32_t>(delta > 0 ? std::min<std::int64_t>(speed, state::kMaxSpeed)
                                                 : std::max<std::int64_t>(speed, state::kMinSpeed)));
}

void TMainForm::SetSpeed(std::int32_t speed) {
    Settings.Speed = speed;
    TileAnim.SetSpeed(speed);
}

void TMainForm::ToggleFullScreen() {
    display_.Finalize();
    DXDrawFinalize();
    display_.SetFullScreen(!display_.FullScreen());
    display_.Initialize();
    DXDrawInitialize();
}

void TMainForm::DrawMessages() {
    int y = 10;
    for (int k = 1; k <= Msgs.MessageCount; ++k) {
        if (GamePictures.mesajfond >= 0) perslist.Items(GamePictures.mesajfond).Draw(dxdraw, 70, y, 0);
        const int n = Msgs.MessageQueue[k];
        const std::string& text = n >= 1 && n <= kMessageTexts ? Msgs.MessageText[n] : Msgs.MessageText[1];
        Canvas.TextOut(dxdraw, 320 - Canvas.TextWidth(text, 10) / 2, y, text, 10, kit::Rgb{128, 0, 0});
        y += 25;
    }
}

void TMainForm::ShowMessage(std::int32_t n) {
    if (AddMessage(Msgs, n, Settings.ShowTips)) PlaySound("aparemesaj");
}

bool TMainForm::SoundEffectsLoaded() const { return DXWaveList1.Count() > 0; }

bool TMainForm::OpenSoundDevice() { return Effects.OpenSoundDevice(ProgramDir()); }

void TMainForm::ForgetCurrentSong() { MusicPlayer.CurrentSong = -1; }

bool TMainForm::MessageShown(std::int32_t n) const {
    return n >= 1 && n <= kMessageTexts && Msgs.MessageShown[n];
}

}  // namespace app
