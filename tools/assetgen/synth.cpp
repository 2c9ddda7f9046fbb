/*
 * Turns MIDI notes into frequencies and supplies the parts of synthesis: a one-pole low-pass
 * filter, four oscillators taking phase in cycles, an ADSR envelope, tanh saturation and the final
 * step to 16-bit samples. A caller renders doubles with these, may saturate them, then passes the
 * buffer once to FinishEffect (fades, then scaling) or straight to FinishLoop (scaling only).
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
constexpr double kTwoPi = 6.28318530717958647692;
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double LowPass::Run(double in, double cutoff_hz) {
    // The smoothing factor comes from the cutoff, capped at 0.45 of the rate (9922.5 Hz). For
    // example, 1000 Hz gives a = 1 - exp(-0.285) ≈ 0.25, so each sample moves a quarter of the way
    // toward the input.
    const double a = 1.0 - std::exp(-kTwoPi * std::min(cutoff_hz, kSampleRate * 0.45) / kSampleRate);
    state_ += a * (in - state_);
    return state_;
}

double Saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }
double Square(double phase, double duty) {
    // Centred on zero whatever the duty, so narrow pulses add no offset to the mix.
    return ((phase - std::floor(phase)) < duty ? 1.0 : -1.0) - (2.0 * duty - 1.0);
}
double Triangle(double phase) {
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}
double Sine(double phase) { return std::sin(kTwoPi * phase); }

double Adsr(double t, double held, double attack, double decay, double sustain, double release) {
    if (t < 0) return 0;
    auto level_at = [&](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return level_at(t);
    const double r = t - held;
    // After the release time the note is silent. Within it, the level falls linearly from wherever
    // the envelope stood when the note was let go, even if that was mid-attack.
    if (r >= release) return 0;
    return level_at(held) * (1.0 - r / release);
}

std::vector<double> Saturate(std::vector<double> samples, double drive) {
    double loudest = 1e-9;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    for (double& s : samples) s = loudest * std::tanh(drive * s / loudest) / std::tanh(drive);
    return samples;
}

std::vector<std::int16_t> FinishLoop(const std::vector<double>& samples, double peak) {
    // The 1e-9 floor keeps an all-silent buffer from dividing by zero, and such a buffer comes out
    // as all zeros.
    double loudest = 1e-9;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    const double gain = peak / loudest;
    std::vector<std::int16_t> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i] * gain, -1.0, 1.0) * 32767.0));
    }
    return out;
}

std::vector<std::int16_t> FinishEffect(std::vector<double> samples, double peak) {
    // Each fade is capped at a quarter of the length so a short sound keeps a middle. At 22050 Hz
    // the fades are 44 and 441 samples.
    const std::size_t fade_in = std::min<std::size_t>(samples.size() / 4, kSampleRate / 500);   // 2 ms
    const std::size_t fade_out = std::min<std::size_t>(samples.size() / 4, kSampleRate / 50);  // 20 ms
    for (std::size_t i = 0; i < fade_in; ++i) samples[i] *= static_cast<double>(i) / static_cast<double>(fade_in);
    for (std::size_t i = 0; i < fade_out; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade_out);
    }
    return FinishLoop(samples, peak);
}

}  // namespace assetgen
