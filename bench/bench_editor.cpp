// The level editor's document on the largest level: a drag of the brush over every cell, a fill of the whole
// level, and undo and redo of each; cells per second where a figure per cell means something.
#include <benchmark/benchmark.h>

#include "editor/level_document.h"
#include "level/tile_code.h"

namespace {

constexpr int kSide = 99;
constexpr std::int64_t kCells = std::int64_t{kSide} * kSide;

editor::LevelDocument LargestLevel() {
    editor::LevelDocument doc;
    doc.Resize(kSide, kSide);
    return doc;
}

// One stroke over all 9,801 cells, alternating two codes so that every cell changes each time.
void BM_BrushStroke99x99(benchmark::State& state) {
    editor::LevelDocument doc = LargestLevel();
    int k = 0;
    for (auto _ : state) {
        doc.BeginStroke(++k % 2 ? level::CircuitA : level::CircuitB);
        for (int r = 1; r <= kSide; ++r)
            for (int c = 1; c <= kSide; ++c) doc.PaintCell(r, c);
        doc.EndStroke();
    }
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_BrushStroke99x99)->Unit(benchmark::kMicrosecond);

void BM_FloodFill99x99(benchmark::State& state) {
    editor::LevelDocument doc = LargestLevel();
    int k = 0;
    for (auto _ : state) doc.FloodFill(50, 50, ++k % 2 ? level::CircuitA : level::CircuitB);
    state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_FloodFill99x99)->Unit(benchmark::kMicrosecond);

// Undo then redo of one stroke over every cell.
void BM_UndoRedoStroke99x99(benchmark::State& state) {
    editor::LevelDocument doc = LargestLevel();
    doc.BeginStroke(level::Infotron);
    for (int r = 1; r <= kSide; ++r)
        for (int c = 1; c <= kSide; ++c) doc.PaintCell(r, c);
    doc.EndStroke();
    for (auto _ : state) {
        doc.Undo();
        doc.Redo();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kCells);
}
BENCHMARK(BM_UndoRedoStroke99x99)->Unit(benchmark::kMicrosecond);

// Undo then redo of a single painted cell: what a player waits for at each press of the key.
void BM_UndoRedoOneCell99x99(benchmark::State& state) {
    editor::LevelDocument doc = LargestLevel();
    doc.BeginStroke(level::Infotron);
    doc.PaintCell(50, 50);
    doc.EndStroke();
    for (auto _ : state) {
        doc.Undo();
        doc.Redo();
    }
}
BENCHMARK(BM_UndoRedoOneCell99x99)->Unit(benchmark::kMicrosecond);

}  // namespace
