// The output of headless runs: no device is opened, and what would be heard is kept for the state dump.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/silent_output.h"

namespace audio {

class RecordingOutput final : public SilentOutput {
public:
    // The effect names and song numbers go to these lists, which the owner empties when it has reported them.
    RecordingOutput(std::vector<std::string>& effects, std::vector<std::int32_t>& songs)
        : effects_(effects), songs_(songs) {}

    void PlayWave(int, const assets::WaveItem& item) override { effects_.push_back(item.Name()); }
    bool OpenSong(std::int32_t number, const std::string&, std::string*) override {
        open_song_ = number;
        return true;
    }
    bool PlaySong(std::string*) override {
        songs_.push_back(open_song_);
        return true;
    }

private:
    std::vector<std::string>& effects_;
    std::vector<std::int32_t>& songs_;
    std::int32_t open_song_ = 0;
};

}  // namespace audio
