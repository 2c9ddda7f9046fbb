/*
 * Builds the game's short sound effects by sampling functions of time into buffers and mixing
 * them. Render turns a voice into samples at kSampleRate; Add mixes one buffer into another at a
 * time offset; Bell and Tone are shared instruments that the multi-note effects layer at different
 * times. MakeEffects finishes each effect to a peak, saturating some first, and pairs it with a
 * name and an integer.
 */
#include "sounds.h"

#include <cmath>
#include <functional>

#include "synth.h"

namespace assetgen {

namespace {

// Renders seconds of sound from a function of (time in s, sample index).
std::vector<double> Render(double seconds, const std::function<double(double)>& voice) {
    // The count is rounded down to whole samples, so a duration shorter than one sample gives an
    // empty buffer.
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    std::vector<double> out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = voice(static_cast<double>(i) / kSampleRate);
    return out;
}

void Add(std::vector<double>& into, const std::vector<double>& sound, double at_seconds, double gain) {
    const auto offset = static_cast<std::size_t>(at_seconds * kSampleRate);
    // The target grows with zeros whenever a sound would run past its end, so callers can start
    // from an empty vector; in MessageChime the second bell starts at 0.09 s and lasts 0.4 s,
    // ending at 0.49 s, past the first bell's 0.45 s, so the buffer grows.
    if (into.size() < offset + sound.size()) into.resize(offset + sound.size(), 0.0);
    for (std::size_t i = 0; i < sound.size(); ++i) into[offset + i] += sound[i] * gain;
}

// A bell-like tone: a sine with a few inharmonic partials that die away faster.
std::vector<double> Bell(double hz, double seconds, double decay) {
    // The partials at 2.76 and 5.4 times the pitch decay two and four times faster, so the tone
    // settles towards the plain sine.
    return Render(seconds, [=](double t) {
        const double env = std::exp(-t * decay);
        return env * (Sine(hz * t) + 0.35 * Sine(hz * 2.76 * t) * std::exp(-t * decay * 2) +
                      0.2 * Sine(hz * 5.4 * t) * std::exp(-t * decay * 4));
    });
}

// A soft synth tone with its own short envelope.
std::vector<double> Tone(double hz, double seconds, double attack, double release, double brightness) {
    LowPass filter;
    double phase = 0;
    // The filter and phase are locals of Tone captured by reference; this holds only because
    // Render runs the voice to the end before Tone returns.
    return Render(seconds, [=, &filter, &phase](double t) mutable {
        phase += hz / kSampleRate;
        // Holding until seconds minus release makes the release end exactly at the end of the
        // buffer.
        const double env = Adsr(t, seconds - release, attack, 0.05, 0.7, release);
        const double raw = 0.6 * Saw(phase) + 0.4 * Square(phase * 1.002, 0.3);
        // The cutoff follows the envelope, so the tone darkens as it fades: with brightness 0.8 it
        // opens to 3800 Hz at full level and closes towards 600 Hz.
        return env * filter.Run(raw, 600 + brightness * 4000 * env);
    });
}

std::vector<double> MessageChime() {
    std::vector<double> out;
    Add(out, Bell(MidiToHz(88), 0.45, 9), 0, 0.6);
    Add(out, Bell(MidiToHz(95), 0.4, 9), 0.09, 0.5);
    return out;
}

std::vector<double> Click() {
    // A fixed seed makes the noise, and so the click, come out the same on every run.
    Noise noise(7);
    LowPass lp;
    return Render(0.035, [&](double t) {
        const double env = std::exp(-t * 160);
        return env * (0.7 * Sine(1800 * t) + 0.3 * lp.Run(noise.Next(), 5000));
    });
}

std::vector<double> Confirm() {
    std::vector<double> out;
    Add(out, Tone(MidiToHz(76), 0.11, 0.004, 0.05, 0.8), 0, 0.6);
    Add(out, Tone(MidiToHz(83), 0.18, 0.004, 0.1, 0.8), 0.075, 0.6);
    Add(out, Bell(MidiToHz(95), 0.2, 14), 0.075, 0.25);
    return out;
}

std::vector<double> IntroJingle() {
    // A rising major-seventh arpeggio over a swelling pad, ending on a shimmering chord.
    std::vector<double> out;
    const int arpeggio[] = {60, 64, 67, 71, 72, 76, 79, 83};
    for (int i = 0; i < 8; ++i) Add(out, Bell(MidiToHz(arpeggio[i]), 1.4, 3.5), i * 0.11, 0.35);
    for (int note : {48, 55, 64, 71}) Add(out, Tone(MidiToHz(note), 2.6, 0.6, 1.2, 0.35), 0.0, 0.22);
    for (int note : {72, 76, 79, 83, 88}) Add(out, Bell(MidiToHz(note), 1.8, 2.2), 0.95, 0.2);
    return out;
}

std::vector<double> Explosion() {
    Noise noise(99);
    LowPass lp1, lp2;
    double thump_phase = 0;
    return Render(1.1, [&](double t) {
        const double body = std::exp(-t * 4.0);
        // The cutoff falls from 5200 Hz at the start towards 200 Hz, and the two low-passes in
        // series cut the hiss above it more steeply than one.
        const double cutoff = 200 + 5000 * std::exp(-t * 7);
        const double rumble = lp2.Run(lp1.Run(noise.Next(), cutoff), cutoff * 0.7);
        thump_phase += (35 + 110 * std::exp(-t * 18)) / kSampleRate;
        const double thump = Sine(thump_phase) * std::exp(-t * 9);
        // Only noise values above 0.985 pass, which leaves sparse single-sample crackles.
        const double crackle = (noise.Next() > 0.985 ? 1.0 : 0.0) * std::exp(-t * 5) * 0.8;
        const double attack = std::min(1.0, t / 0.004);
        return attack * (1.6 * rumble * body + 0.9 * thump + crackle);
    });
}

std::vector<double> InfotronPickUp() {
    double phase = 0;
    return Render(0.2, [&](double t) {
        // The pitch rises linearly from 900 Hz to 3100 Hz over the 0.2 s; accumulating the phase
        // per sample keeps the sweep free of jumps.
        const double hz = 900 + 2200 * (t / 0.2);
        phase += hz / kSampleRate;
        const double env = std::exp(-t * 14) * std::min(1.0, t / 0.003);
        return env * (Sine(phase) + 0.4 * Sine(phase * 2.0) * std::sin(40 * t));
    });
}

std::vector<double> EatCircuit() {
    Noise noise(1234);
    LowPass lp;
    double phase = 0;
    return Render(0.12, [&](double t) {
        phase += 140.0 / kSampleRate;
        const double env = std::exp(-t * 14) * std::min(1.0, t / 0.002);
        // The crunch is filtered noise gated by a square at three times the 140 Hz base.
        const double crunch = lp.Run(noise.Next(), 2500) * (Square(phase * 3) * 0.5 + 0.5);
        return env * (0.9 * crunch + 0.25 * Square(phase, 0.25));
    });
}

std::vector<double> Push() {
    Noise noise(4321);
    LowPass lp, lp2;
    double phase = 0;
    return Render(0.22, [&](double t) {
        // The pitch sags from 95 Hz to about 88 Hz by 0.22 s, like a weight dragging.
        phase += (95 - 30 * t) / kSampleRate;
        const double env = Adsr(t, 0.14, 0.01, 0.05, 0.7, 0.08);
        const double scrape = lp2.Run(lp.Run(noise.Next(), 900), 700);
        return env * (1.4 * scrape + 0.45 * lp.Run(Saw(phase), 400) + 0.2 * Square(phase, 0.4));
    });
}

std::vector<double> Landing() {
    Noise noise(777);
    LowPass lp;
    double phase = 0;
    return Render(0.3, [&](double t) {
        // The thump falls quickly from 115 Hz to 45 Hz, giving a short downward knock.
        phase += (45 + 70 * std::exp(-t * 30)) / kSampleRate;
        const double env = std::exp(-t * 13) * std::min(1.0, t / 0.002);
        return env * (Sine(phase) + 0.5 * lp.Run(noise.Next(), 700) * std::exp(-t * 25));
    });
}

std::vector<double> ExitFanfare() {
    std::vector<double> out;
    const int notes[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 5; ++i) {
        // The notes start 0.1 s apart; only the fifth is held, 0.9 s with a 0.6 s release, while
        // the chord below joins at 0.4 s together with it.
        Add(out, Tone(MidiToHz(notes[i]), i == 4 ? 0.9 : 0.16, 0.005, i == 4 ? 0.6 : 0.06, 0.9), i * 0.1, 0.45);
        Add(out, Bell(MidiToHz(notes[i] + 12), 0.5, 7), i * 0.1, 0.15);
    }
    for (int note : {60, 64, 67}) Add(out, Tone(MidiToHz(note), 0.9, 0.02, 0.6, 0.5), 0.4, 0.22);
    return out;
}

}  // namespace

std::vector<Effect> MakeEffects() {
    // No effect peaks above this: the songs peak at 0.85 and play at half volume, so one effect over the music at
    // its loudest stays below full scale. The effects a player must hear over the music are made dense rather than
    // loud: a slow decay, and a saturation that lifts their body towards the peak.
    constexpr double kPeak = 0.57;
    std::vector<Effect> effects;
    effects.push_back({"aparemesaj", 2, FinishEffect(MessageChime(), kPeak)});
    effects.push_back({"click", 3, FinishEffect(Click(), 0.55)});
    effects.push_back({"ok", 2, FinishEffect(Confirm(), kPeak)});
    effects.push_back({"kelmora", 1, FinishEffect(IntroJingle(), kPeak)});
    // The explosion gets the strongest drive before finishing, so its long rumble stays dense near
    // the peak.
    effects.push_back({"explozie", 6, FinishEffect(Saturate(Explosion(), 2.5), kPeak)});
    effects.push_back({"infotron", 4, FinishEffect(InfotronPickUp(), 0.55)});
    effects.push_back({"manancacircuit", 4, FinishEffect(Saturate(EatCircuit(), 2), kPeak)});
    effects.push_back({"impinge", 3, FinishEffect(Saturate(Push(), 1), kPeak)});
    effects.push_back({"picabomba", 4, FinishEffect(Landing(), kPeak)});
    effects.push_back({"termina", 1, FinishEffect(Saturate(ExitFanfare(), 1.5), kPeak)});
    return effects;
}

}  // namespace assetgen
