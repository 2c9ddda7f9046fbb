// The real program in a window that has no vertical blank to wait for (SDL's dummy video driver, whose renderer
// says it waits and does not): game time must still be real time, and the loop must not spin.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>

#include "support/scratch_data.h"

namespace {

double ChildCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

TEST(WindowedPacing, TenSecondsInAWindowWithoutVerticalBlankAreTenSecondsOfGameTimeAtLowLoad) {
    testing_support::ScratchData dir("pacing");
    // The recording lists every frame with the real milliseconds that passed before it, as the loop read them.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s TERM 10 '" BRAMBULON_BIN_DIR
                                "/brambulon' --windowed --data '" + dir.Folder() + "' --record '" +
                                dir.Path("session.script") + "' 2>/dev/null";
    const double cpu_before = ChildCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const int status = std::system(command.c_str());
    const double wall_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpu_seconds = ChildCpuSeconds() - cpu_before;
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 124) << "the program ended before it was closed";

    std::istringstream lines(dir.Read("session.script"));
    std::string line;
    long frames = 0, real_ms = 0, lag_count_ms = 0, longest_ms = 0;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string command_word;
        words >> command_word;
        long count = 1, lag = 20;
        if (command_word == "frames") words >> count >> lag;
        else if (command_word == "frame") words >> lag;
        else continue;
        frames += count;
        real_ms += count * lag;
        // LagCount is never below 1: a frame within the millisecond of the last would count time that did not pass.
        lag_count_ms += count * std::max(lag, 1L);
        longest_ms = std::max(longest_ms, lag);
    }
    const std::string figures = std::to_string(frames) + " frames, LagCount summed " + std::to_string(lag_count_ms) +
                                " ms, real " + std::to_string(real_ms) + " ms, wall " +
                                std::to_string(static_cast<long>(wall_ms)) + " ms, CPU " +
                                std::to_string(cpu_seconds) + " s, longest frame " + std::to_string(longest_ms) +
                                " ms";
    EXPECT_EQ(lag_count_ms, real_ms) << figures;
    // The loop's time starts after the process has started and read its data, which the wall clock also holds.
    EXPECT_GE(lag_count_ms, 0.9 * wall_ms) << figures;
    EXPECT_LE(lag_count_ms, wall_ms) << figures;
    // About 60 frames a second, as a 60 Hz display would show them; never thousands.
    EXPECT_LE(frames, 70 * wall_ms / 1000) << figures;
    EXPECT_LT(cpu_seconds, 0.25 * wall_ms / 1000) << figures;
}

}  // namespace
