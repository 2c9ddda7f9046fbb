// An output that plays nothing and never fails: for benchmarks and tests that need no sound.
#pragma once

#include "audio/audio_output.h"

namespace audio {

class SilentOutput : public AudioOutput {
public:
    void PrepareWave(int, const assets::WaveItem&) override {}
    void ReleaseWaves() override {}
    bool OpenDevice(std::string*) override { return true; }
    void PlayWave(int, const assets::WaveItem&) override {}
    void StopWave(int) override {}
    bool OpenSong(std::int32_t, const std::string&, std::string*) override { return true; }
    bool PlaySong(std::string*) override { return true; }
    void CloseSong() override {}
};

}  // namespace audio
