// Loudness of 16-bit samples in decibels of full scale, the way the mix is judged: a wave's RMS over its whole
// length, and its peak.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace testing_support {

// RMS over all the samples given, in dB of full scale (32768); silence gives a very low figure, not minus infinity.
inline double RmsDb(std::span<const std::int16_t> samples, double gain = 1.0) {
    double sum = 0;
    for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
    const double rms = samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size())) * gain / 32768.0;
    return 20 * std::log10(std::max(rms, 1e-9));
}

inline int PeakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

}  // namespace testing_support
