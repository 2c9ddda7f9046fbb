/*
 * Plays effects and the song through SDL2_mixer. A private Mixer holds the device state, one Wave
 * slot per list index with its loaded chunk and the channels its copies were started on, and the
 * open song. PrepareWave fills slots only once the device is open, so OpenDevice must come before
 * the list is prepared; PlayWave then uses a slot's channel list to cap its copies. Release and
 * the destructor halt what still sounds before chunks are freed and the device closed; a song
 * opens the device itself.
 */
#include "audio/sdl_mixer_output.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/mix_levels.h"

namespace audio {

namespace {

// The mix levels assume SDL_mixer's full volume; the build fails if they differ.
static_assert(kMixerFullVolume == MIX_MAX_VOLUME);

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// About 23 ms at 44.1 kHz: short enough that an effect sounds with the frame that asked for it.
constexpr int kBufferFrames = 1024;
// The starting channel count; PlayWave doubles it when every channel is busy.
constexpr int kFirstMixerChannels = 32;

std::string MixerError(const char* what) { return std::string(what) + ": " + Mix_GetError(); }

}  // namespace

struct SdlMixerOutput::Mixer {
    struct Wave {
        Mix_Chunk* chunk = nullptr;
        int max_copies = 0;  // 0: no limit
        bool looped = false;
        std::vector<int> channels;  // the mixer channels its copies were started on, oldest first
    };

    bool device_open = false;
    int mixer_channels = 0;
    std::vector<Wave> waves;
    Mix_Music* song = nullptr;

    // On a mixer failure the audio subsystem is shut again, so a later call retries from the
    // start.
    bool Open(std::string* error) {
        if (device_open) return true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            if (error) *error = std::string("cannot start the sound system: ") + SDL_GetError();
            return false;
        }
        if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
            if (error) *error = MixerError("cannot open the sound device");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // Keeps the count actually allocated, which PlayWave's doubling starts from.
        mixer_channels = Mix_AllocateChannels(kFirstMixerChannels);
        device_open = true;
        return true;
    }

    // Whether `channel` still sounds a copy of `wave` (the channel may have been taken by another wave since).
    static bool Sounds(int channel, const Wave& wave) {
        return Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == wave.chunk;
    }

    void Forget(Wave& wave) {
        // Leaves only live copies in the list, so PlayWave compares the real number of sounding
        // copies with the limit.
        std::erase_if(wave.channels, [&wave](int channel) { return !Sounds(channel, wave); });
    }

    void Release() {
        // Without an open device PrepareWave made no chunks, so there is nothing to free.
        if (!device_open) return;
        for (Wave& wave : waves) {
            // A channel since taken by another wave is left playing.
            for (int channel : wave.channels)
                if (Sounds(channel, wave)) Mix_HaltChannel(channel);
            if (wave.chunk) Mix_FreeChunk(wave.chunk);
        }
        waves.clear();
    }

    void CloseSong() {
        if (!song) return;
        Mix_HaltMusic();
        Mix_FreeMusic(song);
        song = nullptr;
    }
};

SdlMixerOutput::SdlMixerOutput() : mixer_(std::make_unique<Mixer>()) {}

// The song and chunks go before Mix_CloseAudio, while the mixer still exists.
SdlMixerOutput::~SdlMixerOutput() {
    mixer_->CloseSong();
    mixer_->Release();
    if (mixer_->device_open) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlMixerOutput::OpenDevice(std::string* error) { return mixer_->Open(error); }

void SdlMixerOutput::PrepareWave(int index, const assets::WaveItem& item) {
    // Before OpenDevice an item gets no slot, so PlayWave for it finds nothing.
    if (index < 0 || !mixer_->device_open) return;
    auto& waves = mixer_->waves;
    // Indices may come with gaps; those slots stay without a chunk and play nothing.
    if (static_cast<std::size_t>(index) >= waves.size()) waves.resize(static_cast<std::size_t>(index) + 1);
    Mixer::Wave& wave = waves[static_cast<std::size_t>(index)];
    wave = Mixer::Wave{};
    // A negative count is treated as 0, no limit.
    wave.max_copies = std::max(item.MaxPlayingCount(), 0);
    wave.looped = item.Looped();
    // Room for the copies up front, so that playing never allocates.
    wave.channels.reserve(static_cast<std::size_t>(wave.max_copies > 0 ? wave.max_copies : 8));
    if (!item.HasWave() || item.WaveFile().empty()) return;
    // The mixer converts the wave to the device's format once, here.
    SDL_RWops* file = SDL_RWFromConstMem(item.WaveFile().data(), static_cast<int>(item.WaveFile().size()));
    // The 1 makes the mixer close the RWops itself; if loading fails the chunk stays null and the
    // effect is silent.
    wave.chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
}

void SdlMixerOutput::ReleaseWaves() { mixer_->Release(); }

void SdlMixerOutput::PlayWave(int index, const assets::WaveItem&) {
    auto& waves = mixer_->waves;
    if (index < 0 || static_cast<std::size_t>(index) >= waves.size()) return;
    Mixer::Wave& wave = waves[static_cast<std::size_t>(index)];
    if (!wave.chunk) return;
    // Finished copies are pruned before the limit check, so they do not count against it.
    mixer_->Forget(wave);
    // A looped effect repeats until StopWave or Release halts it.
    const int loops = wave.looped ? -1 : 0;
    // With a limit of 2 and copies on channels [5, 9], channel 5 restarts and the list becomes [9,
    // 5].
    if (wave.max_copies > 0 && static_cast<int>(wave.channels.size()) >= wave.max_copies) {
        // As many copies as the item allows already sound: the oldest starts again, and is now the newest.
        const int oldest = wave.channels.front();
        wave.channels.erase(wave.channels.begin());
        // If the restart fails, that copy is simply no longer tracked.
        if (Mix_PlayChannel(oldest, wave.chunk, loops) >= 0) wave.channels.push_back(oldest);
        return;
    }
    // -1 asks the mixer for any free channel.
    int channel = Mix_PlayChannel(-1, wave.chunk, loops);
    if (channel < 0) {
        // Every mixer channel is busy: make more rather than drop the effect.
        mixer_->mixer_channels = Mix_AllocateChannels(mixer_->mixer_channels * 2);
        channel = Mix_PlayChannel(-1, wave.chunk, loops);
    }
    // If even the second try fails, the effect is not played.
    if (channel >= 0) wave.channels.push_back(channel);
}

void SdlMixerOutput::StopWave(int index) {
    auto& waves = mixer_->waves;
    if (index < 0 || static_cast<std::size_t>(index) >= waves.size()) return;
    Mixer::Wave& wave = waves[static_cast<std::size_t>(index)];
    // Only channels still sounding this wave are halted, then the list is emptied.
    for (int channel : wave.channels)
        if (Mixer::Sounds(channel, wave)) Mix_HaltChannel(channel);
    wave.channels.clear();
}

bool SdlMixerOutput::OpenSong(std::int32_t, const std::string& path, std::string* error) {
    mixer_->CloseSong();
    // Opening the device here lets songs play without OpenDevice having been called.
    if (!mixer_->Open(error)) return false;
    mixer_->song = Mix_LoadMUS(path.c_str());
    if (!mixer_->song) {
        if (error) *error = MixerError(("cannot open " + path).c_str());
        return false;
    }
    return true;
}

bool SdlMixerOutput::PlaySong(std::string* error) {
    if (!mixer_->song) {
        if (error) *error = "no song is open";
        return false;
    }
    // -1: the mixer starts the song again at its end itself, so the loop has no gap.
    if (Mix_PlayMusic(mixer_->song, -1) != 0) {
        if (error) *error = MixerError("cannot play the song");
        return false;
    }
    // Set after every start: half of full volume (64 of 128), so effects stay above the music.
    Mix_VolumeMusic(kMusicVolume);
    return true;
}

void SdlMixerOutput::CloseSong() { mixer_->CloseSong(); }

int SdlMixerOutput::PlayingCopies(int index) const {
    const auto& waves = mixer_->waves;
    if (index < 0 || static_cast<std::size_t>(index) >= waves.size()) return 0;
    const Mixer::Wave& wave = waves[static_cast<std::size_t>(index)];
    // Counts live copies without pruning, since this method is const.
    return static_cast<int>(std::count_if(wave.channels.begin(), wave.channels.end(),
                                          [&wave](int channel) { return Mixer::Sounds(channel, wave); }));
}

bool SdlMixerOutput::SongPlaying() const { return mixer_->song != nullptr && Mix_PlayingMusic() != 0; }

std::unique_ptr<AudioOutput> OpenSpeakerOutput() { return std::make_unique<SdlMixerOutput>(); }

}  // namespace audio
