// One frame of the simulation (the player, the things in motion, the enemies, the explosions and the fuses) on
// a 99 x 99 level kept busy: it is rebuilt from a saved copy outside the timed part every so many frames.
#include <benchmark/benchmark.h>

#include "sim_stress_level.h"

namespace {

void BM_SimulationFrame99x99(benchmark::State& state) {
    stress::StressGame game;
    int frame = 0;
    std::int64_t moving = 0, enemies = 0, explosions = 0;
    for (auto _ : state) {
        if (frame == stress::kRestoreFrames) {
            state.PauseTiming();
            game.Restore();
            frame = 0;
            state.ResumeTiming();
        }
        game.Frame();
        ++frame;
        moving += game.Play().MovingCount;
        enemies += game.Level().EnemyCount;
        explosions += game.Play().ExplosionCount;
    }
    // What the frames had to do, on average: shows that the level stayed busy.
    const double n = static_cast<double>(state.iterations());
    state.counters["moving"] = static_cast<double>(moving) / n;
    state.counters["enemies"] = static_cast<double>(enemies) / n;
    state.counters["explosions"] = static_cast<double>(explosions) / n;
}
BENCHMARK(BM_SimulationFrame99x99)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
