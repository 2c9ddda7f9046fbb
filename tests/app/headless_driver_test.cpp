#include "app/headless_driver.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "support/scratch_data.h"

namespace {

namespace fs = std::filesystem;

class HeadlessDriver : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("brambulon-driver-" + std::to_string(::getpid()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs a script against the built data; returns the exit status and keeps what it printed.
    int Run(const std::string& script, std::int32_t level = 0, const app::ScriptRuns& runs = {}) {
        const fs::path path = dir_ / "test.script";
        std::ofstream(path) << script;
        ::testing::internal::CaptureStderr();
        const int status = app::RunHeadless(path.string(), data_.Folder(), level, {}, {}, runs);
        errors_ = ::testing::internal::GetCapturedStderr();
        return status;
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    std::string errors_;
    testing_support::ScratchData data_{"driver"};
};

TEST_F(HeadlessDriver, TwoRunsOfOneScriptGiveTheSameDumpsAndScreenshots) {
    const std::string script = "seed 5\nframes 3 20\ntype tr\nframes 7 16\ndump " + Path("a.json") + "\nshot " +
                               Path("a.png") + "\nexpect CurrentScreen 9\n";
    const std::string configuration = data_.Read("Brambulon.cfg");
    ASSERT_EQ(Run(script, 12), 0) << errors_;
    const std::string dump = Read("a.json"), shot = Read("a.png");
    // The first run saved its tips setting at close; the second starts from the same files as the first.
    data_.Write("Brambulon.cfg", configuration);
    data_.Remove("playersnames.grf");
    ASSERT_EQ(Run(script, 12), 0) << errors_;
    EXPECT_EQ(Read("a.json"), dump);
    EXPECT_EQ(Read("a.png"), shot);
    // A PNG of 640 x 480: the width and height stand big-endian after the signature and the header's name.
    ASSERT_GE(shot.size(), 24u);
    const auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(shot[at]) << 24) | (static_cast<unsigned char>(shot[at + 1]) << 16) |
               (static_cast<unsigned char>(shot[at + 2]) << 8) | static_cast<unsigned char>(shot[at + 3]);
    };
    EXPECT_EQ(be32(16), 640);
    EXPECT_EQ(be32(20), 480);
    EXPECT_NE(dump.find("\"Sounds\": [\"aparemesaj\"]"), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Messages\": [26]"), std::string::npos) << dump;
}

TEST_F(HeadlessDriver, FailuresEndTheRunWithStatusOneAndSayWhichLine) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"frame\nexpect CurrentScreen 3\n", "test.script:2: expect CurrentScreen: got 0, want 3"},
        {"jump 3\n", "test.script:1: unknown command 'jump'"},
        {"# a comment\n\nwait-screen 7 5\n", "test.script:3: wait-screen 7: still on screen 0 after 5 frames"},
        {"down NoSuchKey\n", "unknown key 'NoSuchKey'"},
        {"expect Nothing 1\n", "the state has no value named 'Nothing'"},
        {"frame -4\n", "frame time must be 0 or more milliseconds"},
        {"expect Grid 500 1 15\n", "outside the level"},
        {"frame\nseed 3\n", "test.script:2: seed must come before every other command"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script), 1) << c.script;
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
    }
    EXPECT_EQ(app::RunHeadless(Path("missing.script"), data_.Folder()), 1);
    // A data folder without the game's pictures: start-up fails, and so does the run, whatever the script.
    std::ofstream(dir_ / "empty.script") << "frame\n";
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(app::RunHeadless(Path("empty.script"), dir_.string() + "/"), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("Cannot find the brambulon.dxg data file!!!"),
              std::string::npos);
}

TEST_F(HeadlessDriver, EachRunOfAScriptPlaysTheLevelAfreshAndAFailureNamesItsRunAndSeed) {
    const app::ScriptRuns three{3, true};
    // Every run finds the level just started, whatever the previous one did in it.
    EXPECT_EQ(Run("wait-screen 9\nexpect PlayTime 0\ndown Right\nframes 30\nup Right\nframes 5\n", 1, three), 0)
        << errors_;
    struct Case {
        std::string script;
        app::ScriptRuns runs;
        std::string message;
    };
    const Case cases[] = {
        {"wait-screen 9\nexpect Lives 99\n", three, "test.script:2: run 1 of 3 (seed 1): expect Lives"},
        {"seed 7\nwait-screen 9\nexpect Lives 99\n", three, "run 1 of 3 (seed 7)"},
        {"wait-screen 9\ndown Right\nframe\n", three, "run 1 of 3: a key is still held at the end"},
        {"frame\nclose\n", three, "run 1 of 3: the program closed"},
        {"frame\nframe 1000000000\n", three, "run 1 of 3: the run took longer than the clock leaves"},
        {"frame\nshot " + Path("a.png") + "\n", app::ScriptRuns{1, true}, "shot: a blind run draws nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script, 1, c.runs), 1) << c.script;
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
    }
    // Several runs need a level to start again; a blind run may start anywhere.
    EXPECT_EQ(Run("frame\n", 0, three), 1);
    EXPECT_EQ(Run("frame\nexpect CurrentScreen 0\n", 0, app::ScriptRuns{1, true}), 0) << errors_;
}

TEST_F(HeadlessDriver, EventsBeforeAFrameArriveInOrderAndKeysKeepTheirModifiers) {
    const std::string script =
        "frame\n"
        "down Down\nup Down\n"                            // a plain arrow never reaches the key handler
        "down Left Alt\ndown Up\nup Up\nup Left Alt\n"  // Alt+Up does
        "expect UpPressed true\nexpect DownPressed false\n"
        "down Return\n"                                   // fire, and a typed carriage return
        "expect FireState true\nexpect EnterHeld true\nexpect TypedChar 13\n"
        "up Return\nexpect FireState false\n"
        "type \xC3\xA9\n"                                  // typed as the Latin-1 byte 233
        "expect TypedChar 233\n"
        "type a #\n"                                       // in typed text a hash is a character
        "expect TypedChar 35\n"
        "type x  \n"                                       // trailing blanks are typed too
        "expect TypedChar 32\n"
        "close\n";
    EXPECT_EQ(Run(script), 0) << errors_;
}

// Once the program has closed (its exit item or a close), its final state may still be read, but no frame or
// event may follow: it would run on a game that has ended.
TEST_F(HeadlessDriver, AfterTheProgramClosesOnlyReadingTheStateMayFollow) {
    // The main menu's exit item, chosen from the intro; the items slide out and the program closes mid-run.
    const std::string exit_item = "frames 10\ndown Space\nframe\nup Space\nwait-screen 2 5\nframes 40\n"
                                  "down Up\nframe\nup Up\ndown Return\nframe\nup Return\nframes 200\n";
    struct Case {
        std::string script;
        std::string message;  // empty: the run passes
    };
    const Case cases[] = {
        {exit_item + "\n# the end\ndump " + Path("final.json") + "\nshot " + Path("final.png") +
             "\nexpect CurrentScreen 8\nframe\n",
         "test.script:19: frame: the program has closed (at line 13); only dump, shot, expect and the file commands "
         "may follow"},
        {exit_item + "dump " + Path("final.json") + "\nexpect CurrentScreen 8\n", ""},
        {"frame\nclose\ndown Space\n", "test.script:3: down: the program has closed (at line 2)"},
        {"frame\nclose\ntype x\n", "test.script:3: type: the program has closed (at line 2)"},
        {"frame\nclose\nwait-screen 2\n", "test.script:3: wait-screen: the program has closed (at line 2)"},
        {"frame\nclose\nclose\n", "test.script:3: close: the program has closed (at line 2)"},
        {"close\n# a comment\n\nexpect CurrentScreen 0\n", ""},
    };
    for (const Case& c : cases) {
        fs::remove(Path("final.json"));
        const int status = Run(c.script);
        if (c.message.empty()) {
            EXPECT_EQ(status, 0) << c.script << errors_;
        } else {
            EXPECT_EQ(status, 1) << c.script;
            EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
        }
        if (c.script.starts_with(exit_item)) {
            EXPECT_NE(Read("final.json").find("\"CurrentScreen\": 8"), std::string::npos);
        }
    }
}

}  // namespace

namespace {

// A script keeps a copy of a file the program wrote and later checks that a file is byte for byte that copy:
// how an editor session shows that a second save writes what the first did. Both may follow the close, which
// writes the settings.
TEST_F(HeadlessDriver, FileCommandsCopyAFileAndCompareTwoByteForByte) {
    std::ofstream(Path("other.txt"), std::ios::binary) << "not the settings";
    const std::string settings = data_.Folder() + "Brambulon.cfg";
    const std::string copy = "close\ncopy-file " + settings + " " + Path("kept.cfg") + "\n";
    struct Case {
        std::string script;
        std::string message;  // empty: the run passes
    };
    const Case cases[] = {
        {copy + "expect-same-file " + Path("kept.cfg") + " " + settings + "\n", ""},
        {copy + "expect-same-file " + Path("kept.cfg") + " " + Path("other.txt") + "\n",
         "test.script:3: expect-same-file: " + Path("kept.cfg") + " and " + Path("other.txt") + " differ"},
        {"expect-same-file " + Path("missing.txt") + " " + settings + "\n",
         "test.script:1: expect-same-file: cannot read " + Path("missing.txt")},
        {"copy-file " + settings + "\n", "test.script:1: copy-file needs two file names"},
    };
    for (const Case& c : cases) {
        const int status = Run(c.script);
        if (c.message.empty()) {
            EXPECT_EQ(status, 0) << c.script << errors_;
        } else {
            EXPECT_EQ(status, 1) << c.script;
            EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
        }
    }
    EXPECT_EQ(Read("kept.cfg"), data_.Read("Brambulon.cfg"));
}

}  // namespace
