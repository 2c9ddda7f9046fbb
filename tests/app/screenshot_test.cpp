// F12 writes the frame beside the players file, numbered, with a message; a folder it cannot use costs only the
// screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/headless_driver.h"
#include "support/scratch_data.h"

namespace {

namespace fs = std::filesystem;

// Writes the script into the scratch folder, runs the program headless on it and returns its exit
// status; what it printed to standard error is captured and dropped.
int RunScript(testing_support::ScratchData& data, const std::string& script) {
    const std::string path = data.Path("test.script");
    std::ofstream(path) << script;
    ::testing::internal::CaptureStderr();
    const int status = app::RunHeadless(path, data.Folder());
    ::testing::internal::GetCapturedStderr();
    return status;
}

TEST(Screenshot, F12WritesNumberedPicturesWhole) {
    testing_support::ScratchData data("screenshot");
    fs::create_directory(data.Path("screenshots"));
    // A picture already under the first number must be skipped and left as it was, so the two
    // presses take numbers 2 and 3.
    std::ofstream(data.Path("screenshots/brambulon-0001.png")) << "taken";
    // Held with an auto-repeat, the second press still takes one picture and adds one message.
    ASSERT_EQ(RunScript(data, "frames 3\ndown F12\nup F12\nexpect Messages [38]\nframe\ndown F12\nrepeat F12\nup F12\n"
                              "expect Messages [38, 38]\n"),
              0);
    EXPECT_EQ(data.Read("screenshots/brambulon-0001.png"), "taken");
    for (const char* name : {"screenshots/brambulon-0002.png", "screenshots/brambulon-0003.png"}) {
        const std::string png = data.Read(name);
        ASSERT_GT(png.size(), 8U) << name;
        // A PNG file's signature holds the letters "PNG" at bytes 1 to 3.
        EXPECT_EQ(png.substr(1, 3), "PNG") << name;
    }
    EXPECT_FALSE(data.Has("screenshots/brambulon-0004.png")) << "the auto-repeat took one more";
}

TEST(Screenshot, AFolderThatCannotBeMadeShowsTheErrorMessage) {
    testing_support::ScratchData data("screenshot-blocked");
    // A plain file with the folder's name keeps the folder from being made; the program still runs
    // on with message 39.
    std::ofstream(data.Path("screenshots")) << "a file where the folder would go";
    EXPECT_EQ(RunScript(data, "frames 3\ndown F12\nup F12\nexpect Messages [39]\nexpect CurrentScreen 0\n"), 0);
}

}  // namespace
