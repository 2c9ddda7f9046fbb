// Sound effects by name (the game's PlaySound and StopSound), from the sound archive "sounds.dxg".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/wave_list.h"
#include "audio/audio_output.h"
#include "state/settings.h"

namespace audio {

inline constexpr const char* kSoundArchiveName = "sounds.dxg";

class SoundEffects {
public:
    // The list is the main window's DXWaveList1; the settings say whether effects are on.
    SoundEffects(AudioOutput& output, assets::WaveList& waves, const state::Settings& settings)
        : output_(output), waves_(waves), settings_(settings) {}
    ~SoundEffects() { waves_.Unprepare(); }
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Opens the sound device and, when the list holds no wave yet, reads the sound archive from `folder` into
    // it. False on any failure (the caller switches effects off and says so).
    bool OpenSoundDevice(const std::string& folder);

    // While effects are on: starts one more copy of the named effect (names compare without regard to case).
    // A name the archive does not hold is reported once on standard error, and the caller goes on.
    void PlaySound(std::string_view name);
    // While effects are on: stops every playing copy of the named effect.
    void StopSound(std::string_view name);
    // Stops every playing copy of every effect, whether effects are on or not (a rewind takes back what made them).
    void StopAll();

private:
    int Find(std::string_view name);

    AudioOutput& output_;
    assets::WaveList& waves_;
    const state::Settings& settings_;
    std::vector<std::string> reported_missing_;
};

}  // namespace audio
