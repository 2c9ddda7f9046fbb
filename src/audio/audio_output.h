// Where the game's sound goes. The main window picks one: the SDL2_mixer output for a real run, a recording one
// for headless runs (it feeds the state dump), or a silent one where nothing should be heard or kept.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "assets/wave_list.h"

namespace audio {

class AudioOutput : public assets::WaveDevice {
public:
    // Opens the sound device for the effects (the songs open it themselves when they need it). Opening an open
    // device does nothing. False, with the reason, when there is no device to be had.
    virtual bool OpenDevice(std::string* error) = 0;

    // Starts one more copy of prepared wave `index` without waiting. At most the item's MaxPlayingCount copies
    // play at once (0: no limit); beyond that the oldest copy starts again from its beginning.
    virtual void PlayWave(int index, const assets::WaveItem& item) = 0;
    // Stops every playing copy of wave `index`.
    virtual void StopWave(int index) = 0;

    // Opens the music file at `path` as song `number`, closing any song open before. False, with the reason,
    // when the device or the file cannot be opened.
    virtual bool OpenSong(std::int32_t number, const std::string& path, std::string* error) = 0;
    // Plays the open song from its beginning; it starts again at its end, without a gap, until it is closed.
    virtual bool PlaySong(std::string* error) = 0;
    // Stops and closes the open song, if any.
    virtual void CloseSong() = 0;
};

// The output to the speakers of this build: SDL2_mixer on the desktop, Web Audio in the browser.
std::unique_ptr<AudioOutput> OpenSpeakerOutput();

}  // namespace audio
