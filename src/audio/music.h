// The music: one song at a time from the files the configuration names, 0 meaning a random one; a song plays on
// in a loop until another starts or the music is stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "audio/audio_output.h"
#include "kit/random.h"
#include "state/settings.h"

namespace audio {

class Music {
public:
    // Shows on-screen message n (the main window's ShowMessage).
    using ShowMessageFn = std::function<void(std::int32_t n)>;

    // `show_message` reports the music's failures; `folder` is where the song files lie (the program's folder).
    Music(AudioOutput& output, state::Settings& settings, kit::Random& random, ShowMessageFn show_message,
          std::string folder)
        : output_(output), settings_(settings), random_(random), show_message_(std::move(show_message)),
          folder_(std::move(folder)) {}

    // While music is on and s is not the song chosen last: chooses song s (a random one of 1..SongCount for 0)
    // and plays it. A song file that is not there shows message 36 and leaves the music on but silent; a device
    // or file that cannot be played shows messages 35 and 13, switches music off and returns false. Otherwise
    // true, also when nothing changed. The caller holds the frame timer for the duration.
    bool StartMusic(std::int32_t s);
    // Closes the song started last, if one was.
    void StopMusic();

    std::int32_t CurrentSong = -1;  // the song chosen last, -1 for none
    bool MusicPlaying = false;      // the last start opened and played a song; a stop leaves it set

private:
    // The file of song `number`, or empty when there is no such song or its name is not a plain file name.
    std::string SongPath(std::int32_t number) const;

    AudioOutput& output_;
    state::Settings& settings_;
    kit::Random& random_;
    ShowMessageFn show_message_;
    std::string folder_;
};

}  // namespace audio
