// The level editor's screen on the largest level, in the whole program: one frame at 4 pixels a tile (the 99 x 99
// level whole on the map, with the status line and the pointer), the same with the palette shown, and a drag of
// the brush across the map through the screen's mouse handling, with the heap allocations each makes counted
// ("allocs" per iteration: it must stay 0).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "app/main_form.h"
#include "app/screen_codes.h"
#include "editor/level_document.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "level/level_checks.h"
#include "level/legend.h"
#include "level/tile_code.h"
#include "support/allocation_counter.h"

namespace {

namespace fs = std::filesystem;
using Type = kit::WindowEvent::Type;

// The program over a scratch copy of the data, its editor open on a 99 x 99 level of every tile in turn.
class EditorOnLargestLevel {
public:
    EditorOnLargestLevel()
        : dir_(fs::temp_directory_path() / ("brambulon-bench-editor-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(BRAMBULON_BIN_DIR)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".dxg" || ext == ".lev" || ext == ".wav" || ext == ".cfg")
                fs::copy_file(entry.path(), dir_ / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
        editor::LevelDocument doc;
        doc.Resize(99, 99);
        std::int32_t code = 0;
        for (int r = 1; r <= 99; ++r) {
            for (int c = 1; c <= 99; ++c) {
                do code = (code + 1) % (level::kLastLegendCode + 1);
                while (!level::IsLevelCode(code));
                doc.BeginStroke(code);
                doc.PaintCell(r, c);
                doc.EndStroke();
            }
        }
        const std::string path = (dir_ / "big.lev").string();
        doc.Save(path, {});
        form = std::make_unique<app::TMainForm>(display, clock, dir_.string() + "/", true);
        form->FormCreate();
        form->ShowWindow();
        form->OpenEditor(path, app::scrPlayerSelect);
        Send(Type::kMouseWheel, 0, 0, -3);
        Send(Type::kMouseMove, 200, 200);
        Frame();
    }
    ~EditorOnLargestLevel() {
        form.reset();
        fs::remove_all(dir_);
    }
    bool Ready() const { return form->CurrentScreen == app::scrEditor && form->Editor.Zoom == 4; }

    void Send(Type type, int x, int y, int wheel = 0) {
        kit::WindowEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.wheel = wheel;
        form->HandleEvent(e);
    }
    void Frame() {
        clock.Advance(16);
        form->Idle();
    }

    fs::path dir_;
    kit::VirtualClock clock{1000};
    kit::HeadlessDisplay display;
    std::unique_ptr<app::TMainForm> form;
};

void FrameAtTheSmallestZoom(benchmark::State& state, bool palette) {
    EditorOnLargestLevel editor;
    if (!editor.Ready()) state.SkipWithError("the editor did not open at 4 pixels a tile");
    editor.form->Editor.PaletteShown = palette;
    editor.Frame();
    std::size_t allocations = 0;
    for (auto _ : state) {
        testing_support::AllocationCounter counter;
        editor.Frame();
        allocations += counter.Count();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_EditorFrame99x99At4Px(benchmark::State& state) { FrameAtTheSmallestZoom(state, false); }
BENCHMARK(BM_EditorFrame99x99At4Px)->Unit(benchmark::kMicrosecond);

void BM_EditorFrame99x99At4PxWithPalette(benchmark::State& state) { FrameAtTheSmallestZoom(state, true); }
BENCHMARK(BM_EditorFrame99x99At4PxWithPalette)->Unit(benchmark::kMicrosecond);

// A drag of 400 pointer events over the whole map, painting every cell it crosses; the press and the release
// (which open and close the undo step) are outside the count and the time.
void BM_EditorDragAcrossTheMap(benchmark::State& state) {
    EditorOnLargestLevel editor;
    if (!editor.Ready()) state.SkipWithError("the editor did not open at 4 pixels a tile");
    std::size_t allocations = 0;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Every drag paints over the last one's cells with another tile.
        editor.form->Editor.LeftTile = ++k % 2 ? level::Boulder : level::Infotron;
        editor.Send(Type::kMouseMove, 10, 10);
        editor.Send(Type::kMouseDown, 10, 10);
        state.ResumeTiming();
        {
            testing_support::AllocationCounter counter;
            for (int i = 0; i < 400; ++i) editor.Send(Type::kMouseMove, 10 + i % 200 * 2, 10 + i % 396);
            allocations += counter.Count();
        }
        state.PauseTiming();
        editor.Send(Type::kMouseUp, 10, 10);
        state.ResumeTiming();
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EditorDragAcrossTheMap)->Unit(benchmark::kMicrosecond);

}  // namespace
