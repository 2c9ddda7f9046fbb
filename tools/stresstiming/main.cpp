// brambulon-stress-timing [DATA_DIR]: times frames of the 99 x 99 stress level (bench/sim_stress_level.h) with
// the game's pictures, the rules and the drawing each on their own, and prints the medians. The same program
// runs in the browser (stress.html beside the page), so the two builds' figures compare.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "drawn_stress_game.h"
#include "kit/program_folder.h"

namespace {

double Microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}


}  // namespace

int main(int argc, char** argv) {
    try {
        std::string dir = argc > 1 ? argv[1] : kit::ProgramFolder();
        if (!dir.empty() && dir.back() != '/') dir += '/';
        stress::DrawnStressGame d(dir);
        // Timed in blocks of ten: browsers round their clock to 0.1 ms or so, and a block's median is not
        // thrown by the moments another process has the core.
        constexpr int kBlock = 10, kBlocks = 120;
        std::vector<double> rules, drawing, frames;
        for (int b = 0; b < kBlocks; ++b) {
            if (b * kBlock % stress::kRestoreFrames == 0) d.game.Restore();
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kBlock; ++i) d.game.Frame();
            const auto t1 = std::chrono::steady_clock::now();
            for (int i = 0; i < kBlock; ++i) d.Draw();
            const auto t2 = std::chrono::steady_clock::now();
            rules.push_back(Microseconds(t1 - t0) / kBlock);
            drawing.push_back(Microseconds(t2 - t1) / kBlock);
            frames.push_back(Microseconds(t2 - t0) / kBlock);
        }
        std::printf("stress level 99 x 99, %d frames: rules %.0f us, drawing %.0f us, frame %.0f us "
                    "(medians of blocks of %d)\n",
                    kBlock * kBlocks, Median(rules), Median(drawing), Median(frames), kBlock);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brambulon-stress-timing: %s\n", e.what());
        return 1;
    }
    return 0;
}
