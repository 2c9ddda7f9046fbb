// Rewind on the 99 x 99 stress level (sim_stress_level.h): what the history holds after ten minutes of play, what
// recording costs a frame, and what one rewound frame costs (a drawn frame of rewind goes two frames back); and
// the hash of the whole play state that tests take after every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include <time.h>

#include "rewind/rewind_history.h"
#include "sim/play_hash.h"
#include "sim_stress_level.h"

namespace {

using Clock = std::chrono::steady_clock;

// Ten minutes at 60 drawn frames a second; each frame is the stress level's 20 ms, more change a frame than 60 a
// second would bring.
constexpr int kTenMinutesOfFrames = 36000;

struct Rewinding {
    stress::StressGame game;
    rewinding::RewindHistory history{game.G, game.Sprite, game.Engine};
    double record_seconds = 0;

    Rewinding() { history.Begin(); }

    // With rebuild, the level is built afresh every kRestoreFrames frames, as the simulation benchmark does, so that
    // it stays busy: the history sees a jump it cannot play again and keeps that frame whole.
    void Play(int frames, bool rebuild) {
        for (int i = 0; i < frames; ++i) {
            if (rebuild && history.Frame() % stress::kRestoreFrames == 0 && history.Frame() > 0) {
                game.Restore();
                history.Disturb();
            }
            const rewinding::FrameInput input = rewinding::InputOf(game.G, stress::kFrameMs);
            game.Frame();
            const Clock::time_point start = Clock::now();
            history.Record(input);
            record_seconds += std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
};

constexpr double kMiB = 1024.0 * 1024.0;

// The time this thread has run: on a machine shared with other work, the wall clock also counts the waits.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RewindHistoryAfterTenMinutes99x99(benchmark::State& state) {
    const bool rebuild = state.range(0) != 0;
    std::unique_ptr<Rewinding> r;
    for (auto _ : state) {
        r = std::make_unique<Rewinding>();
        r->Play(kTenMinutesOfFrames, rebuild);
    }
    const rewinding::RewindHistory& h = r->history;
    state.counters["MiB_in_use"] = static_cast<double>(h.BytesInUse()) / kMiB;
    state.counters["MiB_allocated"] = static_cast<double>(h.BytesAllocated()) / kMiB;
    state.counters["frames_kept"] = static_cast<double>(h.Frame() - h.OldestFrame());
    state.counters["record_us_per_frame"] = r->record_seconds / kTenMinutesOfFrames * 1e6;
}
// Argument 1: the level rebuilt every 120 frames (the busiest); 0: played on as it empties.
BENCHMARK(BM_RewindHistoryAfterTenMinutes99x99)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// Going back `frames` frames from a history of some minutes; when it runs out, more is played outside the timing.
void BM_RewoundFrame99x99(benchmark::State& state) {
    const auto frames = static_cast<std::int32_t>(state.range(0));
    Rewinding r;
    r.Play(3000, true);
    double worst = 0, worst_wall = 0;
    for (auto _ : state) {
        const double start = ThreadSeconds();
        const Clock::time_point start_wall = Clock::now();
        const bool moved = r.history.StepBack(frames);
        worst = std::max(worst, ThreadSeconds() - start);
        worst_wall = std::max(worst_wall, std::chrono::duration<double>(Clock::now() - start_wall).count());
        if (!moved) {
            state.PauseTiming();
            r.Play(3000, true);
            state.ResumeTiming();
        }
    }
    state.counters["worst_cpu_ms"] = worst * 1e3;
    state.counters["worst_wall_ms"] = worst_wall * 1e3;
}
BENCHMARK(BM_RewoundFrame99x99)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PlayHash99x99(benchmark::State& state) {
    stress::StressGame game;
    for (int i = 0; i < 60; ++i) game.Frame();
    for (auto _ : state) benchmark::DoNotOptimize(sim::HashPlay(game.G, game.Sprite, game.Engine));
}
BENCHMARK(BM_PlayHash99x99)->Unit(benchmark::kMicrosecond);

}  // namespace
