// Start-up and shutdown: the data-file check, the creation handler that loads everything in its fixed order,
// and the close handler that saves the players and the settings.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>

#include "app/main_form.h"
#include "app/player_pictures.h"
#include "frontend/menu_widgets.h"
#include "kit/atomic_file.h"
#include "kit/data_file.h"
#include "level/level_error.h"
#include "state/configuration_file.h"
#include "state/players_file.h"
#include "state/records_file.h"

namespace app {

namespace {

struct RequiredFile {
    const char* name;
    const char* first_line;
};

// In the order they are checked; only the first missing one is reported.
constexpr RequiredFile kRequiredFiles[] = {
    {"brambulon.dxg", "Cannot find the brambulon.dxg data file!!!"},
    {"meniu.dxg", "Cannot find the meniu.dxg data file!!!"},
    {"computer.dxg", "Cannot find the computer.dxg data file!!!"},
    {"Brambulon.cfg", "Cannot find Brambulon.cfg data file!!!"},
};

// The two lines are parted by a line feed and then a carriage return, as the game has always written them.
constexpr const char* kTroubleshooting =
    "\n\rPlease read the Troubleshooting section in file readme.doc to find out what you sould do.";

// Any entry of that name counts, whatever it is, as a directory search would find it.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec)) && !ec;
}

}  // namespace

bool TMainForm::CheckDataFiles() {
    for (const RequiredFile& file : kRequiredFiles) {
        // The configuration is looked for where it is kept, which is the data's folder unless that is read-only.
        const bool saved = std::string_view(file.name) == state::kConfigurationFileName;
        if (FileExists(kit::DataFilePath(saved ? SavesDir() : ProgramDir(), file.name))) continue;
        kit::ShowErrorBox(kApplicationTitle, std::string(file.first_line) + kTroubleshooting, headless_, "Cancel");
        return false;
    }
    return true;
}

void TMainForm::FormCreate() {
    MusicRandom.Seed(clock_.NowMs());
    // ProgramDir was given at construction: the program file's folder, or the folder of --data.
    if (!CheckDataFiles()) {
        DXTimer.SetEnabled(false);
        create_failed_ = true;
        closed_ = true;
        return;
    }
    Roster.SetDefaults();
    Settings.Speed = state::kDefaultSpeed;
    try {
        if (!Starting) state::ReadPlayersFile(SavesDir(), Roster, Settings.Speed);
        else if (Starting->Players)
            state::ReadPlayers(*Starting->Players, state::kPlayersFileName, Roster, Settings.Speed);
        Settings.Character = 1;
        Settings.ShowTips = true;
        if (Starting) {
            const auto& text = Starting->Configuration;
            state::ReadConfiguration(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                                     state::kConfigurationFileName, Settings);
        } else {
            state::ReadConfigurationFile(SavesDir(), Settings);
        }
    } catch (const std::exception& e) {
        FailCreate(e.what());
        return;
    }
    Roster.CurrentLevel = Roster.PlayerLevel[1];
    // The records come last and never stop the start: a damaged file is set aside (the players file is not
    // touched) and reported once, on standard error now and on screen when the window is up.
    if (!Starting) {
        state::RecordsRead read = state::ReadRecordsFile(SavesDir());
        Records = std::move(read.records);
        if (!read.damage.empty()) {
            records_damaged_ = true;
            records_writable_ = !read.set_aside_as.empty();
            const std::string what =
                records_writable_ ? "it is set aside as " + read.set_aside_as + " and records start afresh"
                                  : "it could not be set aside, so it is left as it is and no records are kept";
            std::fprintf(stderr, "brambulon: %s; %s\n", read.damage.c_str(), what.c_str());
        }
    }
    TileAnim.Fill(Settings.Speed);
    FillMessageTexts(Msgs);
    ClearMessages(Msgs);
    // The messages (Arial 10), the frame rate (Arial 12) and the menus' names and levels (Arial 14) are drawn
    // every frame: their characters are made ready now.
    Canvas.Preload(10);
    Canvas.Preload(12);
    Canvas.Preload(frontend::kMenuTextSize);
    try {
        meniulist.LoadFromFile(kit::DataFilePath(program_dir_, "meniu.dxg"));
        perslist.LoadFromFile(kit::DataFilePath(program_dir_, "brambulon.dxg"));
        GamePictures = render::ResolveGamePictures(perslist);
        PlayerSprite.Pictures = ResolvePlayerPictures(perslist);
        MenuPics = frontend::ResolveMenuPictures(meniulist, perslist);
    } catch (const std::exception& e) {
        FailCreate(e.what());
        return;
    }
    PlayerSprite.Width = 40;
    PlayerSprite.Height = 40;
    PlayerSprite.Z = 2;
    PlayerSprite.X = 180;
    PlayerSprite.Y = 180;
    PlayerSprite.Rules = &Rules;
    PlayerSprite.Engine = &DXSpriteEngine;
    DXSpriteEngine.Add(PlayerSprite);
    try {
        OpenLevelSet();
    } catch (const level::LevelError& e) {
        // Without a readable level set the game still runs: the menus work and no level can be started.
        kit::ShowErrorBox(kApplicationTitle, e.what(), headless_);
    }
    Input.Vulnerable = true;
    Input.CheatMode = false;
    Menu.MenuSmArrived = false;
    Menu.MenuM2Arrived = false;
    Menu.MenuBombaArrived = false;
    Menu.MenuSmX = -400;
    Menu.MenuM2X = 640;
    Menu.MenuBombaY = -600;
    Menu.MenuItem = 1;
    Input.CharacterRequest = false;
    Input.HelpRequest = false;
    ResetFrontEnd();
    MusicPlayer.CurrentSong = -1;
    if (Settings.SoundsEnabled && !Effects.OpenSoundDevice(ProgramDir())) {
        Settings.SoundsEnabled = false;
        ShowMessage(20);
    }
    Intro.IntroSoundPlayed = false;
    MusicPlayer.CurrentSong = -1;
    // The window starts without its border, full screen, unless it was asked for as a window: the display was
    // opened that way.
    MusicPlayer.MusicPlaying = false;
    SwitchScreen(scrIntro);
}

void TMainForm::WriteRecords() {
    if (Starting || !records_writable_) return;
    // The replays first: a records line never names a replay that is not there.
    const std::string folder = SavesDir() + state::kReplaysFolderName + "/";
    try {
        if (!PendingReplays.empty()) {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            for (const auto& [name, script] : PendingReplays)
                kit::WriteFileAtomically(folder + name, std::string_view(script));
        }
        state::WriteRecordsFile(SavesDir(), Records);
    } catch (const std::exception& e) {
        save_failed_ = true;
        kit::ShowErrorBox(kApplicationTitle, e.what(), headless_);
    }
}

void TMainForm::FailCreate(const std::string& text) {
    // What was read is incomplete, so nothing may be written back over the player's files: the program just ends.
    kit::ShowErrorBox(kApplicationTitle, text, headless_);
    DXTimer.SetEnabled(false);
    create_failed_ = true;
    closed_ = true;
}

void TMainForm::FormClose() {
    if (closed_) return;
    DXTimer.SetEnabled(false);
    if (Settings.MusicEnabled && MusicPlayer.MusicPlaying) StopMusic();
    if (WriteFilesAtClose) WriteFiles();
    closed_ = true;
}

void TMainForm::WriteFiles() {
    // Each file is written on its own: one that fails keeps its old version and does not cost the other.
    try {
        state::WritePlayersFile(SavesDir(), Roster, Settings.Speed);
    } catch (const std::exception& e) {
        save_failed_ = true;
        kit::ShowErrorBox(kApplicationTitle, e.what(), headless_);
    }
    try {
        state::WriteConfigurationFile(SavesDir(), Settings);
    } catch (const std::exception& e) {
        save_failed_ = true;
        kit::ShowErrorBox(kApplicationTitle, e.what(), headless_);
    }
    WriteRecords();
}

}  // namespace app
