// Reading what SDL's "disk" audio driver wrote: the mixed output as 16-bit stereo frames, looked at in short
// windows that are either silent or sounding.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

// The device format the game asks for: 44.1 kHz, 16-bit, stereo.
constexpr int kMixRate = 44100;

// Peak sample of each window of window_ms milliseconds of the raw output file.
inline std::vector<int> WindowPeaks(const std::string& raw_path, int window_ms) {
    std::ifstream in(raw_path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t frame_bytes = 4;
    const std::size_t window = static_cast<std::size_t>(kMixRate) * static_cast<std::size_t>(window_ms) / 1000;
    std::vector<int> peaks;
    for (std::size_t at = 0; at + window * frame_bytes <= bytes.size(); at += window * frame_bytes) {
        int peak = 0;
        for (std::size_t i = 0; i < window * 2; ++i) {
            const auto lo = static_cast<unsigned char>(bytes[at + 2 * i]);
            const auto hi = static_cast<unsigned char>(bytes[at + 2 * i + 1]);
            const int sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
            peak = std::max(peak, std::abs(sample));
        }
        peaks.push_back(peak);
    }
    return peaks;
}

// The runs of sounding (true) and silent (false) windows, in order, with their lengths in windows.
struct Stretch {
    bool sounding;
    int windows;
};

inline std::vector<Stretch> Stretches(const std::vector<int>& peaks, int threshold) {
    std::vector<Stretch> out;
    for (int peak : peaks) {
        const bool sounding = peak > threshold;
        if (out.empty() || out.back().sounding != sounding) out.push_back({sounding, 0});
        ++out.back().windows;
    }
    return out;
}

}  // namespace testing_support
