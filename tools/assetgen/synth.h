// Sound synthesis helpers shared by the effects and the songs: oscillators, envelopes, noise, filters, and the
// final conversion to 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 22050;

double MidiToHz(double note);

// A deterministic white-noise source in -1..1.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }
private:
    std::uint32_t state_;
};

// A one-pole low-pass filter; cutoff in Hz, may change from sample to sample.
class LowPass {
public:
    double Run(double in, double cutoff_hz);
private:
    double state_ = 0;
};

// Band-limited-enough oscillators for our low rates: phase in cycles (0..1).
double Saw(double phase);     // polyBLEP-smoothed needs the increment; plain saw softened by the caller's filter
double Square(double phase, double duty = 0.5);  // a pulse wave with no DC offset
double Triangle(double phase);
double Sine(double phase);

// Attack-decay-sustain-release envelope at time t (s) of a note held for `held` seconds.
double Adsr(double t, double held, double attack, double decay, double sustain, double release);

// A soft saturation (tanh) that keeps the loudest sample where it was and lifts the quieter parts towards it:
// an effect that must carry over the music gains loudness without a higher peak. `drive` 1 is gentle, 3 strong.
std::vector<double> Saturate(std::vector<double> samples, double drive);

// Short fades at both ends (so a sound never starts or stops with a click), then scaled so the loudest sample
// reaches `peak` (0..1), then rounded to 16 bits.
std::vector<std::int16_t> FinishEffect(std::vector<double> samples, double peak);
// For a loop: no fades (the ends meet), only the scaling.
std::vector<std::int16_t> FinishLoop(const std::vector<double>& samples, double peak);

}  // namespace assetgen
