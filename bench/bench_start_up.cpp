// Start-up to the first frame over the generated data: the data-file check, the players file and the
// configuration, the picture archives, the level set and the sounds, the intro switch and one frame. Each run
// works in a scratch copy of the data folder, as the closing files are written there.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "app/main_form.h"
#include "kit/clock.h"
#include "kit/display.h"

namespace {

namespace fs = std::filesystem;

class DataCopy {
public:
    DataCopy() : dir_(fs::temp_directory_path() / ("brambulon-bench-start-up-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        for (const auto& entry : fs::directory_iterator(BRAMBULON_BIN_DIR)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".dxg" || ext == ".lev" || ext == ".wav" || ext == ".cfg")
                fs::copy_file(entry.path(), dir_ / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
    }
    ~DataCopy() { fs::remove_all(dir_); }
    std::string Folder() const { return dir_.string() + "/"; }

private:
    fs::path dir_;
};

void BM_StartUpToTheFirstFrame(benchmark::State& state) {
    DataCopy data;
    for (auto _ : state) {
        kit::VirtualClock clock(1000);
        kit::HeadlessDisplay display;
        auto form = std::make_unique<app::TMainForm>(display, clock, data.Folder(), true);
        form->FormCreate();
        form->ShowWindow();
        clock.Advance(20);
        form->Idle();
        if (form->Closed() || display.Presented() != 1) state.SkipWithError("start-up failed");
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToTheFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
