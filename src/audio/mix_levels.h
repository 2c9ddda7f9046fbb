// How loud the two kinds of sound are mixed. The effects play at the mixer's full volume; the songs, whichever
// files the configuration names, play at half of it, so that the sounds a player needs (digging, taking, pushing,
// the exit) stand above the music instead of drowning in it.
#pragma once

namespace audio {

inline constexpr int kMixerFullVolume = 128;  // SDL_mixer's MIX_MAX_VOLUME
inline constexpr int kMusicVolume = kMixerFullVolume / 2;

// The music's gain as a factor of its samples.
inline constexpr double kMusicGain = static_cast<double>(kMusicVolume) / kMixerFullVolume;

}  // namespace audio
