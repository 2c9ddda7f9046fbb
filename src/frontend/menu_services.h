// What the menus ask of the main window beyond the rules' services: the sound effects made ready when the options
// switch them on, the music's memory of its song, and the speed setting with what follows from it.
#pragma once

#include <cstdint>

#include "state/services.h"

namespace frontend {

class MenuServices : public state::GameServices {
public:
    // Whether the sound list holds any effect yet (it is read when effects are first switched on).
    virtual bool SoundEffectsLoaded() const = 0;
    // Opens the sound device and reads the sound archive if the list is empty; false on failure.
    virtual bool OpenSoundDevice() = 0;
    // The music forgets its song (CurrentSong := -1), so the next start opens a song again.
    virtual void ForgetCurrentSong() = 0;
    // The speed setting becomes `speed`, and everything worked out from it (the eating circuits' animation rate)
    // follows at once.
    virtual void SetSpeed(std::int32_t speed) = 0;
};

}  // namespace frontend
