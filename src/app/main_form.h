// The main window: owns the platform components and the game's state, runs the frame, switches screens and
// receives the window's events.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/editor_screen.h"
#include "app/messages.h"
#include "app/replay_player.h"
#include "app/run_recorder.h"
#include "assets/picture_list.h"
#include "assets/wave_list.h"
#include "app/screen_codes.h"
#include "app/starting_files.h"
#include "audio/audio_output.h"
#include "audio/music.h"
#include "audio/sound_effects.h"
#include "frontend/character_select.h"
#include "frontend/closing_page.h"
#include "frontend/credits.h"
#include "frontend/info_pages.h"
#include "frontend/intro.h"
#include "frontend/main_menu.h"
#include "frontend/menu_pictures.h"
#include "frontend/menu_services.h"
#include "frontend/menus.h"
#include "frontend/name_entry.h"
#include "frontend/options.h"
#include "frontend/player_select.h"
#include "frontend/records_page.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "kit/frame_timer.h"
#include "kit/input.h"
#include "kit/random.h"
#include "kit/sprite_engine.h"
#include "kit/surface.h"
#include "kit/text_canvas.h"
#include "level/level.h"
#include "level/level_record.h"
#include "level/level_set.h"
#include "level/par_times.h"
#include "level/tile_anim.h"
#include "render/game_pictures.h"
#include "rewind/rewind_history.h"
#include "sim/game.h"
#include "sim/murphy.h"
#include "sim/play_state.h"
#include "state/input_flags.h"
#include "state/records.h"
#include "state/roster.h"
#include "state/services.h"
#include "state/settings.h"

namespace app {

class TMainForm;

// The per-frame routine of a screen, called with LagCount (milliseconds since the previous frame, at least 1).
using ScreenRoutineFn = void (*)(TMainForm& form, std::int32_t lag_ms);

inline constexpr const char* kApplicationTitle = "Brambulon the Virtual Reality";

class TMainForm final : public frontend::MenuServices {
public:
    // program_dir: the folder every data file is read from and written to, ending with a separator.
    TMainForm(kit::Display& display, const kit::Clock& clock, std::string program_dir, bool headless);

    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // Creation: checks the data files, reads the players and the configuration, loads the pictures, the level
    // set and the sounds, then starts the intro. A missing data file, or a players file, configuration or
    // picture archive that cannot be read, is shown in an error box and ends the program (Closed and
    // CreateFailed) without writing any file.
    void FormCreate();
    // True if all four required data files are in the program's folder; otherwise shows the error box for the
    // first missing one and returns false.
    bool CheckDataFiles();
    // The window shows for the first time: the drawing surface comes up.
    void ShowWindow();
    // The window closes (system menu, Alt+F4, or the quit screen): the timer stops, the music stops, and the
    // players file and the configuration are written. A file that cannot be written is shown in an error box
    // (its old version stays whole) and the window closes all the same.
    void FormClose();
    bool Closed() const { return closed_; }
    // Writes the players file and the configuration as closing does, the game going on: for a browser page
    // that is hidden or closed, which may end without a close.
    void WriteFiles();
    // A file could not be written at close.
    bool SaveFailed() const { return save_failed_; }
    // Start-up stopped on an error (already shown); the program ends without writing any file.
    bool CreateFailed() const { return create_failed_; }

    // One pass of the idle loop: a tick of the frame timer if it is on. Returns whether a frame was drawn.
    bool Idle();
    // A window event between two frames.
    void HandleEvent(const kit::WindowEvent& event);

    void SwitchScreen(std::uint8_t code) override;
    void DXTimerTimer(std::int32_t lag_ms);
    void DXTimerActivate();
    void DXTimerDeactivate();
    void DXDrawInitialize();
    void DXDrawFinalize();

    // Side effects for the rules and screens.
    void PlaySound(std::string_view name) override;
    void StopSound(std::string_view name) override;
    void ShowMessage(std::int32_t n) override;
    bool MessageShown(std::int32_t n) const override;
    bool StartMusic(std::int32_t s) override;
    void StopMusic() override;

    // Reads the level-set index named by the settings; called once at start-up.
    void OpenLevelSet();
    // Reads level k (1..level count) of the set into Level and prepares it for play.
    void loadlevel(std::int32_t k);
    // The same from a record at hand, level k of the set file `file` (as its errors name it): the editor's
    // test-play of a level as it stands, in no file yet.
    void loadlevel(const level::LevelRecord& record, const std::string& file, std::int32_t k);
    // The fingerprint of level k of the set as its file holds it now; throws LevelError when it cannot be read.
    std::uint64_t LevelHashOf(std::int32_t k) const;

    // The level run: begun by the level-start frame (lag_ms long) once the level is loaded; ended, and counted in
    // the records, on the first frame of the level-end screen or by a quick restart.
    void BeginLevelRun(std::int32_t lag_ms);
    void EndLevelRun(std::int32_t result);
    // F5 in a game: the level ends as given up and starts again at once, without the level-end screen.
    void RestartLevel();
    // Whether the run now being played used rewind: its record is then kept apart from clean ones.
    bool RunRewound() const { return Rewind.RewoundThisLevel(); }
    // "YYYY-MM-DD": the calendar's day, or in a headless run the virtual clock's (milliseconds since 1970).
    std::string Today() const;

    // Returns all transient front-end state to its start values; the play state is left alone.
    void ResetFrontEnd() override;

    bool SoundEffectsLoaded() const override;
    bool OpenSoundDevice() override;
    void ForgetCurrentSong() override;
    void SetSpeed(std::int32_t speed) override;

    const std::string& ProgramDir() const { return program_dir_; }
    // Where the players file, the configuration and the screenshots are kept: ProgramDir unless set otherwise
    // before FormCreate (see SavesFolder).
    const std::string& SavesDir() const { return saves_dir_; }
    void SetSavesDir(std::string dir) { saves_dir_ = std::move(dir); }
    bool Headless() const { return headless_; }
    kit::Display& Display() { return display_; }
    bool FullScreenShown() const { return display_.FullScreen(); }
    std::string Caption() const { return display_.Caption(); }

    // Set before FormCreate by a replayed recording: the players and settings are read from these bytes instead
    // of the data folder, and WriteFilesAtClose off keeps the folder's own files as they are at close. Such a run
    // neither reads nor writes the records, nor keeps replays.
    std::optional<StartingFiles> Starting;
    bool WriteFilesAtClose = true;

    // The game's state, by the game's own names.
    std::uint8_t CurrentScreen = scrIntro;
    ScreenRoutineFn ScreenRoutine = nullptr;
    bool ShowFps = false;

    kit::FrameTimer DXTimer;
    kit::Surface dxdraw;  // the drawing surface
    kit::TextCanvas Canvas;
    kit::TDXInput DXInput;
    kit::KeyboardState Keyboard;
    // The rules' generator, seeded at every level start and drawn by nothing but the rules, so that a level plays
    // the same whatever else happens meanwhile (the music's random songs, for one, draw from their own).
    kit::Random RulesRandom;
    kit::Random MusicRandom;  // seeded at start-up

    state::Settings Settings;
    state::Roster Roster;
    state::InputFlags Input;
    Messages Msgs;
    assets::PictureList perslist;   // the game's pictures ("brambulon.dxg")
    assets::PictureList meniulist;  // the menus' pictures ("meniu.dxg")
    assets::PictureList patratele;  // the tile set of the level being played: item k is tile code k
    // What was played since the state was last dumped, by headless runs only (the driver empties them).
    std::vector<std::string> SoundsPlayed;
    std::vector<std::int32_t> SongsStarted;
    // Declared before the sound list and the sound and music objects, so that it outlives them.
    std::unique_ptr<audio::AudioOutput> AudioOut;
    assets::WaveList DXWaveList1;   // the sound effects ("sounds.dxg")

    render::GamePictures GamePictures;  // the play field's pictures, found in perslist at start-up
    kit::TDXSpriteEngine DXSpriteEngine;
    sim::TMurphy PlayerSprite;

    level::tlevel Level;
    level::Tlevels LevelSet;
    kit::OneBased<std::string, level::kMaxLevels> LevelName;
    std::string LevelsFilePath;
    std::string LoadedTileSet;  // the tile-set archive now in patratele
    level::TileAnimTable TileAnim;
    sim::PlayState Play;
    // The rules' view of the game: the level, the play state, input, settings, the generator and this window's
    // services.
    sim::Game Rules{Level, Play, Input, DXInput, Settings, RulesRandom, *this};
    // What the level's frames leave behind, so that holding the rewind key can take the play back.
    rewinding::RewindHistory Rewind{Rules, PlayerSprite, DXSpriteEngine};
    // The menus: each screen's own state, the pictures they draw, and their view of the game.
    frontend::MenuPictures MenuPics;
    bool Clicked = false;
    frontend::IntroState Intro;
    frontend::MainMenuState Menu;
    frontend::PlayerSelectState PlayerSelect;
    frontend::NameEntryState NameEntry;
    frontend::OptionsState Options;
    frontend::CharacterSelectState CharacterSelect;
    frontend::InfoPagesState InfoPages;
    frontend::CreditsState Credits;
    frontend::ClosingPageState ClosingPage;
    frontend::RecordsPageState RecordsPage;
    // The replay being played in the window, and the screen it returns to (the records page, or the end of the
    // program for a replay from the command line).
    std::unique_ptr<ReplayPlayer> Replay;
    std::uint8_t ReplayReturn = scrRecords;
    // Starts playing the replay `name` (its script in `text`) in the window; false when it cannot be played, with
    // the reason in `error` (a replay of a changed level: changed_level).
    bool StartReplay(const std::string& name, std::string_view text, std::string& error, bool& changed_level);
    // The replay ends (or Escape stops it): back to ReplayReturn.
    void StopReplay();
    // The records page asked for the replay of level k of the selected player's records.
    void PlayRecordReplay(std::int32_t k);
    // The level editor, and its opening: the level set at `path` (a level set that cannot be read is shown in an
    // error box and the editor stays shut), Escape returning to `return_to`.
    EditorScreen Editor;
    void OpenEditor(const std::string& path, std::uint8_t return_to);
    frontend::Menus MenuView{dxdraw, Canvas, meniulist, perslist, MenuPics, DXInput, Input,
                             Settings, Roster, LevelSet, LevelName, Clicked, *this};

    // The records: read at start-up beside the players file, written with it at close, with the replays of the
    // records set meanwhile (file name and script).
    state::Records Records;
    std::vector<std::pair<std::string, std::string>> PendingReplays;
    level::ParTimes ParTimes{};  // of the level set, from its par file; 0 for none
    std::uint64_t LoadedLevelHash = 0;  // the fingerprint of the level now loaded
    std::uint64_t LevelSeedMs = 0;      // the clock's reading the level now loaded took its seed from
    RunRecorder LevelRun;
    std::int32_t RunLevel = 0, RunPlayer = 0;  // the level and the player of the run, as it began
    // The line under the level-end banner after a won level.
    struct LevelEndLine {
        bool shown = false;
        std::int64_t time_ms = 0;
        std::int64_t best_ms = 0;  // 0: no best (no player to keep one)
        std::int64_t par_ms = 0;   // 0: the level has no par
        bool new_record = false;
    } EndLine;

    audio::SoundEffects Effects;  // the sound device and effects by name
    audio::Music MusicPlayer;     // the songs, with CurrentSong and MusicPlaying

private:
    void FormKeyDown(kit::Key key, kit::Modifiers mods, bool repeat);
    void FormKeyUp(kit::Key key, kit::Modifiers mods);
    void FormKeyPress(std::uint8_t c);
    // A game controller's button, joined over every pad plugged in.
    void FormPadButton(kit::PadButton b, bool down);
    void ToggleMusic();
    void ToggleSounds();
    void ChangeSpeed(std::int32_t delta);
    void ToggleFullScreen();
    // F12: the frame last drawn, as a PNG beside the players file, with a message.
    void TakeScreenshot();
    void DrawMessages();
    // At close: the replays of the records set meanwhile, then the records file.
    void WriteRecords();
    // Start-up stops: the error is shown and the program ends without writing any file.
    void FailCreate(const std::string& text);
    // A real run plays through SDL2_mixer; a headless one opens no device and keeps what would be heard.
    static std::unique_ptr<audio::AudioOutput> MakeAudioOutput(bool headless, std::vector<std::string>& sounds,
                                                               std::vector<std::int32_t>& songs);

    kit::Display& display_;
    const kit::Clock& clock_;
    std::string program_dir_;
    std::string saves_dir_;
    bool headless_;
    bool closed_ = false;
    bool records_damaged_ = false;  // shown on screen once the window is up
    bool records_writable_ = true;  // false when a damaged records file could not be set aside
    bool create_failed_ = false;
    bool save_failed_ = false;
};

}  // namespace app
