// The main window's sound effects and music: the S and M keys, and the calls the screens and rules make.
#include "app/main_form.h"
#include "audio/recording_output.h"

namespace app {

std::unique_ptr<audio::AudioOutput> TMainForm::MakeAudioOutput(bool headless, std::vector<std::string>& sounds,
                                                               std::vector<std::int32_t>& songs) {
    if (headless) return std::make_unique<audio::RecordingOutput>(sounds, songs);
    return audio::OpenSpeakerOutput();
}

void TMainForm::PlaySound(std::string_view name) { Effects.PlaySound(name); }

void TMainForm::StopSound(std::string_view name) { Effects.StopSound(name); }

bool TMainForm::StartMusic(std::int32_t s) {
    // Opening a song can take a while: no frame runs meanwhile, and the first one after it counts from here.
    const bool was_enabled = DXTimer.Enabled();
    DXTimer.SetEnabled(false);
    const bool result = MusicPlayer.StartMusic(s);
    if (was_enabled) DXTimer.SetEnabled(true);
    return result;
}

void TMainForm::StopMusic() { MusicPlayer.StopMusic(); }

void TMainForm::ToggleMusic() {
    Settings.MusicEnabled = !Settings.MusicEnabled;
    if (!Settings.MusicEnabled) {
        StopMusic();
        MusicPlayer.CurrentSong = -1;
        ShowMessage(13);
        return;
    }
    // Deliberate: outside play the music comes back with song 1, not the menu's song.
    const bool in_play = CurrentScreen == scrGame || CurrentScreen == scrCharacterSelect;
    const int level = Roster.CurrentLevel;
    const std::int32_t song = in_play && level >= 0 && level <= state::kMaxLevelSongs
                                  ? Settings.LevelSong[static_cast<std::size_t>(level)]
                                  : 1;
    if (StartMusic(song)) ShowMessage(12);
    else Settings.MusicEnabled = false;
}

void TMainForm::ToggleSounds() {
    Settings.SoundsEnabled = !Settings.SoundsEnabled;
    if (!Settings.SoundsEnabled) {
        ShowMessage(15);
        return;
    }
    if (!Effects.OpenSoundDevice(ProgramDir())) {
        Settings.SoundsEnabled = false;
        ShowMessage(20);
        return;
    }
    ShowMessage(14);
}

}  // namespace app
