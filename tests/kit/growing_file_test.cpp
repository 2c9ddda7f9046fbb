/*
 * Tests GrowingFile, which keeps a file as text that has been settled for good plus one tail that
 * each Write replaces. After each Write, another reader must see exactly the settled text followed
 * by the latest tail.
 */
#include "kit/growing_file.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/file_error.h"
#include "support/scratch_data.h"

namespace {

// After every write the file holds exactly what was settled and the latest tail, read by another reader at once.
TEST(GrowingFile, HoldsTheSettledTextAndTheLatestTailAfterEveryWrite) {
    testing_support::ScratchData dir("growing");
    dir.Write("session.script", "an older and longer file that must not show through");
    // Opening empties any file already at the path, so none of the older content shows through.
    kit::GrowingFile file(dir.Path("session.script"));
    EXPECT_EQ(dir.Read("session.script"), "");
    struct Step {
        const char* settled;
        const char* tail;
        const char* file;
    };
    const Step steps[] = {
        {"seed 1\n", "", "seed 1\n"},
        {"", "frame 16\n", "seed 1\nframe 16\n"},
        {"", "frames 2 16\n", "seed 1\nframes 2 16\n"},
        {"frames 2 16\ndown A\n", "", "seed 1\nframes 2 16\ndown A\n"},
        {"", "frames 10 17\n", "seed 1\nframes 2 16\ndown A\nframes 10 17\n"},
        {"", "x\n", "seed 1\nframes 2 16\ndown A\nx\n"},  // a shorter tail leaves nothing of the longer one
        {"close\n", "", "seed 1\nframes 2 16\ndown A\nclose\n"},
    };
    for (const Step& s : steps) {
        file.Write(s.settled, s.tail);
        EXPECT_EQ(dir.Read("session.script"), s.file) << s.settled << s.tail;
    }
    file.Close();
    // After Close, any Write throws and the content stays as it was.
    EXPECT_THROW(file.Write("more\n"), kit::FileError);
    EXPECT_EQ(dir.Read("session.script"), "seed 1\nframes 2 16\ndown A\nclose\n");
}

TEST(GrowingFile, AFileThatCannotBeOpenedIsReportedAtOnceNamingIt) {
    testing_support::ScratchData dir("growing-open");
    try {
        // The constructor throws when the folder is absent, before any Write.
        kit::GrowingFile file(dir.Path("nowhere/session.script"));
        FAIL() << "no error";
    } catch (const kit::FileError& e) {
        EXPECT_EQ(e.Type(), kit::FileError::Kind::kOpen);
        EXPECT_NE(std::string(e.what()).find("nowhere/session.script: cannot write the file"), std::string::npos)
            << e.what();
    }
}

}  // namespace
