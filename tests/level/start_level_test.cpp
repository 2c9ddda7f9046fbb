// The program started headless with --level: the standard set's level as the first frame leaves it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The built program runs as a child process in a scratch directory named after this process id, so
// that concurrent runs do not share files. Its level.json dump is read back from that directory.
TEST(StartLevelOption, StartsTheLevelAndTheDumpShowsIt) {
    const fs::path bin = BRAMBULON_BIN_DIR;
    for (const char* built : {"brambulon", "Brambulon.lev", "computer.dxg"})
        ASSERT_TRUE(fs::exists(bin / built)) << (bin / built) << " is missing: the build makes it";
    const fs::path scratch = fs::temp_directory_path() / ("brambulon-start-level-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    for (const auto& entry : fs::directory_iterator(bin)) {
        const std::string ext = entry.path().extension().string();
        // Only tile sets, level files and config files are copied, so the program reads its data
        // from the scratch copy given by --data.
        if (ext == ".dxg" || ext == ".lev" || ext == ".cfg") fs::copy_file(entry.path(), scratch / entry.path().filename());
    }
    const std::string script = std::string(BRAMBULON_SOURCE_DIR) + "/tests/level/start_level.script";
    const std::string command = "cd '" + scratch.string() + "' && '" + (bin / "brambulon").string() +
                                "' --headless --script '" + script + "' --data '" + scratch.string() + "' --level 6";
    // std::system returns the shell's status, and 0 means the program exited normally.
    EXPECT_EQ(std::system(command.c_str()), 0);

    std::ifstream in(scratch / "level.json");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string dump = text.str();
    // Two enemies of the first kind in reading order, standing.
    EXPECT_NE(dump.find("\"Enemies\": [{\"X\": 40, \"Y\": 200, \"Col\": 1, \"Row\": 5, \"Kind\": 1, \"MoveDir\": 0}, "
                        "{\"X\": 560, \"Y\": 200, \"Col\": 14, \"Row\": 5, \"Kind\": 1, \"MoveDir\": 0}]"),
              std::string::npos)
        << dump;
    // Only the frame row and the start of the first inner row are checked.
    EXPECT_NE(dump.find("\"Grid\": [\n  [1,3,3,3,3,3,3,3,3,3,3,3,3,3,3,2],\n  [4,15,16,16,12,16,16,16,12,"), std::string::npos)
        << dump;
    fs::remove_all(scratch);
}

}  // namespace
