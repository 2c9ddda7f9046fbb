/*
 * Plays and stops named effects on an AudioOutput from a shared WaveList, which OpenSoundDevice
 * loads once from the archive and prepares on the output. Play and stop get the index from Find,
 * which gives -1 for an unknown name, so they then do nothing.
 */
#include "audio/sound_effects.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "kit/data_file.h"

namespace audio {

bool SoundEffects::OpenSoundDevice(const std::string& folder) {
    if (!output_.OpenDevice(nullptr)) return false;
    try {
        // A list already holding waves is not read again; a failed read throws and becomes false.
        if (waves_.Count() == 0) waves_.LoadFromFile(kit::DataFilePath(folder, kSoundArchiveName));
    } catch (const std::exception&) {
        return false;
    }
    if (!waves_.Prepared()) waves_.Prepare(output_);
    return true;
}

int SoundEffects::Find(std::string_view name) {
    const int index = waves_.IndexOf(name);
    if (index >= 0) return index;
    // The game would stop the step that asked for it; the effect is only missed, so the step goes on.
    if (std::find(reported_missing_.begin(), reported_missing_.end(), name) == reported_missing_.end()) {
        reported_missing_.emplace_back(name);
        std::fprintf(stderr, "brambulon: Wave '%.*s' not found\n", static_cast<int>(name.size()), name.data());
    }
    return -1;
}

void SoundEffects::PlaySound(std::string_view name) {
    if (!settings_.SoundsEnabled) return;
    const int index = Find(name);
    if (index >= 0) output_.PlayWave(index, waves_.Items(index));
}

void SoundEffects::StopSound(std::string_view name) {
    if (!settings_.SoundsEnabled) return;
    const int index = Find(name);
    if (index >= 0) output_.StopWave(index);
}

void SoundEffects::StopAll() {
    // An unprepared list has handed no wave to the output, so there is nothing to stop.
    if (!waves_.Prepared()) return;
    for (int i = 0; i < waves_.Count(); ++i) output_.StopWave(i);
}

}  // namespace audio
