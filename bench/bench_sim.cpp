// One game frame of a 99 x 99 level kept busy (sim_stress_level.h): the rules alone, the drawing alone, and both,
// as the game screen runs them. The level is rebuilt from a saved copy outside the timed part every so many
// frames, so what is measured is this busy level, not an emptied one. Drawing uses the game's own generated
// pictures and tile set beside the benchmark.
#include <benchmark/benchmark.h>

#include "drawn_stress_game.h"
#include "kit/program_folder.h"

namespace {

// What the frames had to do, on average: shows that the level stayed busy.
class Load {
public:
    void Add(stress::StressGame& g) {
        moving_ += g.Play().MovingCount;
        enemies_ += g.Level().EnemyCount;
        explosions_ += g.Play().ExplosionCount;
    }
    void Report(benchmark::State& state) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["moving"] = static_cast<double>(moving_) / n;
        state.counters["enemies"] = static_cast<double>(enemies_) / n;
        state.counters["explosions"] = static_cast<double>(explosions_) / n;
    }

private:
    std::int64_t moving_ = 0, enemies_ = 0, explosions_ = 0;
};

// Runs `frame` once per iteration, restoring the level outside the timing every kRestoreFrames frames.
template <typename Frame>
void Frames(benchmark::State& state, stress::StressGame& game, Frame frame) {
    Load load;
    int n = 0;
    for (auto _ : state) {
        if (n == stress::kRestoreFrames) {
            state.PauseTiming();
            game.Restore();
            n = 0;
            state.ResumeTiming();
        }
        frame();
        ++n;
        load.Add(game);
    }
    load.Report(state);
}

void BM_SimulationFrame99x99(benchmark::State& state) {
    stress::StressGame game;
    Frames(state, game, [&] { game.Frame(); });
}
BENCHMARK(BM_SimulationFrame99x99)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The drawing of one frame of the level as it stands 60 frames in, with falls, chains and enemies under way;
// nothing changes between the drawings.
void BM_DrawingFrame99x99(benchmark::State& state) {
    stress::DrawnStressGame d(kit::ProgramFolder());
    for (int i = 0; i < 60; ++i) d.game.Frame();
    Load load;
    for (auto _ : state) {
        d.Draw();
        benchmark::DoNotOptimize(d.screen.Pixels().data());
        load.Add(d.game);
    }
    load.Report(state);
}
BENCHMARK(BM_DrawingFrame99x99)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_GameFrame99x99(benchmark::State& state) {
    stress::DrawnStressGame d(kit::ProgramFolder());
    Frames(state, d.game, [&] {
        d.game.Frame();
        d.Draw();
        benchmark::DoNotOptimize(d.screen.Pixels().data());
    });
}
BENCHMARK(BM_GameFrame99x99)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
