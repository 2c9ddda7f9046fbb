// The real output on SDL2_mixer: every effect copy on a mixer channel of its own, one song as the mixer's music.
#pragma once

#include <memory>

#include "audio/audio_output.h"

namespace audio {

class SdlMixerOutput final : public AudioOutput {
public:
    SdlMixerOutput();
    ~SdlMixerOutput() override;
    SdlMixerOutput(const SdlMixerOutput&) = delete;
    SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

    void PrepareWave(int index, const assets::WaveItem& item) override;
    void ReleaseWaves() override;
    bool OpenDevice(std::string* error) override;
    void PlayWave(int index, const assets::WaveItem& item) override;
    void StopWave(int index) override;
    bool OpenSong(std::int32_t number, const std::string& path, std::string* error) override;
    bool PlaySong(std::string* error) override;
    void CloseSong() override;

    // What the mixer is doing now, for tests: the copies of wave `index` still sounding, and whether a song plays.
    int PlayingCopies(int index) const;
    bool SongPlaying() const;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace audio
