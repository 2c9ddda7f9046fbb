// Decoding RIFF WAVE files of PCM sound.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace assets {

struct DecodedWave {
    int sample_rate = 0;      // frames per second
    int channels = 0;         // 1 or 2
    int bits_per_sample = 0;  // as stored: 8 or 16
    std::vector<std::int16_t> samples;  // interleaved; 8-bit sound widened to 16 bits

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    std::int64_t LengthMs() const {
        return sample_rate > 0 ? static_cast<std::int64_t>(Frames()) * 1000 / sample_rate : 0;
    }
};

inline constexpr int kMinSampleRate = 1000;
inline constexpr int kMaxSampleRate = 192000;

// PCM with 8 or 16 bits, mono or stereo, 1000 to 192000 frames per second (also in the extensible format with a
// PCM sub-format). Chunks may come in any order; unknown chunks are skipped; a trailing partial frame is dropped.
// Anything else throws ArchiveError without game text, its detail starting "broken wave file: ".
DecodedWave DecodeWave(std::span<const std::uint8_t> file);

}  // namespace assets
