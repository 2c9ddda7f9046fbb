// Rewind changes nothing for a player who never uses it: the busiest level's solution ends in the same dump,
// byte for byte and with the same hash of the whole play state, whether the history is kept or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/headless_driver.h"
#include "support/scratch_data.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Rewind, ASolutionEndsInTheSameDumpWithAndWithoutTheHistory) {
    testing_support::ScratchData data{"unused-rewind"};
    const fs::path dir = fs::temp_directory_path() / ("brambulon-unused-rewind-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string configuration = data.Read("Brambulon.cfg");
    std::string dumps[2];
    for (int keep = 0; keep < 2; ++keep) {
        const fs::path script = dir / "solution.script", dump = dir / ("dump" + std::to_string(keep) + ".json");
        std::ofstream(script) << ReadFile(BRAMBULON_SOURCE_DIR "/data/levels/12-reactor-core.solution.script")
                              << "\ndump " << dump.string() << "\n";
        data.Write("Brambulon.cfg", configuration);
        data.Remove("playersnames.grf");
        app::ScriptRuns runs;
        runs.blind = true;
        runs.rewind_history = keep == 1;
        ::testing::internal::CaptureStderr();
        const int status = app::RunHeadless(script.string(), data.Folder(), 12, {}, {}, runs);
        const std::string errors = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(status, 0) << errors;
        dumps[keep] = ReadFile(dump);
    }
    fs::remove_all(dir);
    ASSERT_NE(dumps[0].find("\"LevelResult\": 1"), std::string::npos) << "the solution did not win";
    EXPECT_EQ(dumps[0], dumps[1]);
}

}  // namespace
