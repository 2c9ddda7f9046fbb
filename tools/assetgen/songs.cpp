#include "songs.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "paint.h"
#include "synth.h"

namespace assetgen {

namespace {

// How one song is made: its tempo (samples per sixteenth), key, chords and instruments.
struct SongPlan {
    std::string file_name;
    std::uint64_t seed;
    int step_samples;              // one sixteenth note
    int root;                      // MIDI note of the key's root
    std::vector<int> progression;  // chord roots in semitones above the root, one per bar, repeated
    bool minor;
    double swing;                  // 0..0.3: late off-beat sixteenths
    int lead_octave;               // added to the lead's notes
    double pad_brightness;         // 0..1
    int drum_style;                // 0 soft, 1 driving, 2 broken
};

// The song as a ring of samples: everything rendered into it wraps around at the end.
class Loop {
public:
    explicit Loop(std::size_t length) : samples_(length, 0.0) {}
    std::size_t size() const { return samples_.size(); }
    std::vector<double>& samples() { return samples_; }
private:
    std::vector<double> samples_;
};

// Notes are rendered one by one: voice(t, hz) gives the sound t seconds after the note starts. A note that runs
// past the end of the loop goes on at its start.
template <typename Voice>
void Note(Loop& loop, std::size_t start, double seconds, double hz, double gain, Voice&& voice) {
    std::vector<double>& ring = loop.samples();
    const std::size_t n = ring.size();
    const auto count = std::min(n, static_cast<std::size_t>(seconds * kSampleRate));
    double* out = ring.data();
    std::size_t at = start % n;
    for (std::size_t i = 0; i < count; ++i) {
        out[at] += gain * voice(static_cast<double>(i) / kSampleRate, hz);
        if (++at == n) at = 0;
    }
}

int ScaleNote(int root, bool minor, int degree) {
    static const int major[] = {0, 2, 4, 5, 7, 9, 11};
    static const int natural_minor[] = {0, 2, 3, 5, 7, 8, 10};
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int index = degree - octave * 7;
    return root + octave * 12 + (minor ? natural_minor[index] : major[index]);
}

// Chord tones of the bar's chord, as scale degrees stacked in thirds from the chord's degree.
int ChordDegree(const SongPlan& plan, int bar) {
    return plan.progression[static_cast<std::size_t>(bar) % plan.progression.size()];
}

std::vector<double> RenderSong(const SongPlan& plan) {
    const int bar_samples = plan.step_samples * 16;
    int bars = static_cast<int>(std::ceil(60.5 * kSampleRate / bar_samples));
    bars = (bars + 3) / 4 * 4;
    Loop loop(static_cast<std::size_t>(bars) * static_cast<std::size_t>(bar_samples));
    Random rng(plan.seed);
    const double step_s = static_cast<double>(plan.step_samples) / kSampleRate;
    auto step_start = [&](int bar, int step) {
        double offset = step * plan.step_samples;
        if (step % 2 == 1) offset += plan.swing * plan.step_samples;
        return static_cast<std::size_t>(bar) * static_cast<std::size_t>(bar_samples) + static_cast<std::size_t>(offset);
    };

    // Pad: three detuned saws through a soft filter, one chord per bar, overlapping into the next.
    auto pad = [&](double t, double hz) {
        const double held = step_s * 16;
        const double env = Adsr(t, held, 0.25, 0.4, 0.8, 0.6);
        double v = 0;
        for (double detune : {0.996, 1.0, 1.005}) v += Saw(hz * detune * t + detune);
        const double cutoff = 700 + 1800 * plan.pad_brightness;
        return env * v * (0.35 + 0.1 * std::sin(t * 2.1)) * (cutoff / 2500.0);
    };
    // Bass: a plucked square with a falling filter.
    auto bass = [&](double t, double hz) {
        const double env = std::exp(-t * 6) * std::min(1.0, t / 0.004) * (t < step_s * 1.8 ? 1.0 : std::max(0.0, 1 - (t - step_s * 1.8) / 0.03));
        return env * (0.7 * Square(hz * t, 0.4) + 0.5 * Sine(hz * t));
    };
    // Arpeggio: short bright blips.
    auto arp = [&](double t, double hz) {
        const double env = std::exp(-t * 18) * std::min(1.0, t / 0.002);
        return env * (Square(hz * t, 0.25) * 0.4 + Sine(2 * hz * t) * 0.3);
    };
    // Lead: a soft triangle-sine voice with a little vibrato that comes in late.
    auto lead = [&](double t, double hz) {
        const double held = step_s * 2.6;
        const double env = Adsr(t, held, 0.015, 0.08, 0.75, 0.12);
        const double vib = 1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
        const double p = hz * vib * t;
        return env * (0.6 * Triangle(p) + 0.4 * Sine(p) + 0.08 * Sine(3 * p));
    };
    auto kick = [](double t, double) {
        const double f = 45 + 90 * std::exp(-t * 35);
        return std::exp(-t * 11) * std::sin(2 * kPi * f * t) * std::min(1.0, t / 0.001);
    };
    Noise noise(static_cast<std::uint32_t>(plan.seed));
    auto snare = [&](double t, double) {
        return std::exp(-t * 16) * (0.6 * noise.Next() + 0.5 * std::sin(2 * kPi * 190 * t)) * std::min(1.0, t / 0.001);
    };
    LowPass crash_lp;
    auto crash = [&](double t, double) {
        const double n = noise.Next();
        return std::exp(-t * 3.5) * (n - crash_lp.Run(n, 3000)) * std::min(1.0, t / 0.002);
    };
    LowPass hat_lp;
    auto hat = [&](double t, double) {
        const double n = noise.Next();
        return std::exp(-t * 70) * (n - hat_lp.Run(n, 6000)) * std::min(1.0, t / 0.001);
    };

    // The melody: a motif per four-bar phrase, in the form A A B A over the song.
    std::vector<std::vector<int>> motifs(2);
    for (auto& motif : motifs) {
        for (int s = 0; s < 16; ++s) {
            const bool play = s % 4 == 0 || rng.Uniform() < 0.35;
            motif.push_back(play ? rng.Int(-2, 4) : -100);  // degree above the chord root, or a rest
        }
    }

    for (int bar = 0; bar < bars; ++bar) {
        const int degree = ChordDegree(plan, bar);
        const int chord[3] = {ScaleNote(plan.root, plan.minor, degree), ScaleNote(plan.root, plan.minor, degree + 2),
                              ScaleNote(plan.root, plan.minor, degree + 4)};
        for (int n : chord) Note(loop, step_start(bar, 0), step_s * 16 + 0.6, MidiToHz(n), 0.09, pad);
        // Bass on eighths, with an octave jump on the off-beats.
        for (int s = 0; s < 16; s += 2) {
            const int n = chord[0] - 24 + ((s % 4 == 2 && plan.drum_style != 0) ? 12 : 0);
            Note(loop, step_start(bar, s), step_s * 2, MidiToHz(n), 0.28, bass);
        }
        // Arpeggio over the chord.
        if (plan.drum_style != 2 || bar % 2 == 0) {
            const int pattern[] = {0, 1, 2, 1, 0, 2, 1, 2};
            for (int s = 0; s < 16; ++s) {
                const int n = chord[pattern[s % 8]] + 12 + (s >= 8 ? 12 : 0) * (bar % 2);
                Note(loop, step_start(bar, s), step_s * 1.5, MidiToHz(n), 0.07, arp);
            }
        }
        // Melody, silent in the first phrase so the song builds up.
        const int phrase = bar / 4;
        if (phrase > 0) {
            const std::vector<int>& motif = motifs[(phrase % 4 == 2) ? 1 : 0];
            for (int s = 0; s < 16; ++s) {
                const int d = motif[static_cast<std::size_t>((s + (bar % 4) * 5) % 16)];
                if (d == -100) continue;
                const int n = ScaleNote(plan.root, plan.minor, degree + d) + 12 * plan.lead_octave;
                Note(loop, step_start(bar, s), step_s * 3, MidiToHz(n), 0.16, lead);
            }
        }
        // Drums, with a cymbal to open every second phrase and a snare roll to close each one.
        if (bar % 8 == 0 && bar > 0 && plan.drum_style != 0) Note(loop, step_start(bar, 0), 1.2, 0, 0.16, crash);
        const bool fill = bar % 4 == 3 && plan.drum_style != 0;
        for (int s = 0; s < 16; ++s) {
            const bool kick_on = plan.drum_style == 1 ? s % 4 == 0 : (s == 0 || s == 10 || (plan.drum_style == 2 && s == 7));
            const bool snare_on = s == 4 || s == 12 || (fill && s >= 13);
            if (kick_on) Note(loop, step_start(bar, s), 0.3, 0, 0.55, kick);
            if (snare_on) Note(loop, step_start(bar, s), 0.25, 0, plan.drum_style == 0 ? 0.12 : 0.22, snare);
            if (s % 2 == 0 || plan.drum_style == 1) Note(loop, step_start(bar, s), 0.06, 0, s % 4 == 2 ? 0.1 : 0.05, hat);
        }
    }

    // A feedback echo of a dotted eighth, run twice around the ring so its tail at the end feeds the start.
    std::vector<double>& dry = loop.samples();
    const std::size_t delay = static_cast<std::size_t>(plan.step_samples) * 3;
    const std::size_t n = dry.size();
    std::vector<double> wet(n, 0.0);
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            wet[i] = 0.3 * dry[(i + n - delay) % n] + 0.35 * wet[(i + n - delay) % n];
        }
    }
    double mean = 0;
    for (std::size_t i = 0; i < n; ++i) {
        dry[i] += wet[i];
        mean += dry[i];
    }
    // Whatever offset is left is taken out evenly, which keeps the seam as smooth as the rest.
    mean /= static_cast<double>(n);
    for (double& sample : dry) sample -= mean;
    return dry;
}

}  // namespace

std::vector<Song> MakeSongs() {
    const std::vector<SongPlan> plans = {
        // The menus: calm, minor, soft drums.
        {"song1.wav", 0x5011, 3000, 57, {0, 5, 3, 4}, true, 0.12, 1, 0.4, 0},
        // Circuits: driving four-to-the-floor in a major key.
        {"song2.wav", 0x5022, 2600, 62, {0, 4, 5, 3}, false, 0.0, 1, 0.6, 1},
        // Deep core: slow and dark, broken beat.
        {"song3.wav", 0x5033, 3400, 52, {0, 5, 6, 4}, true, 0.18, 2, 0.25, 2},
        // Data stream: fast and bright.
        {"song4.wav", 0x5044, 2362, 64, {0, 3, 4, 5, 0, 3, 1, 4}, false, 0.05, 1, 0.8, 1},
    };
    // Each song on its own thread: they share nothing, and together they are most of the generator's work.
    std::vector<Song> songs(plans.size());
    std::vector<std::thread> workers;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        workers.emplace_back([&plans, &songs, i] {
            songs[i] = {plans[i].file_name, FinishLoop(RenderSong(plans[i]), 0.85)};
        });
    }
    for (std::thread& worker : workers) worker.join();
    return songs;
}

}  // namespace assetgen
