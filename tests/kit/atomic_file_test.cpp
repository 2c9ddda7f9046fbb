/*
 * Tests the file helpers that scripts and saves rely on. WriteFileAtomically must swap in the new
 * content whole, leaving no temporary file behind, and name the path when it fails. A forked child
 * that hits the file-size limit in the middle of a write must leave the old content intact.
 * ReadWholeFile must return every byte and, when it refuses, raise a FileError whose kind, missing
 * flag and message prefix match the cause.
 */
#include "kit/atomic_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "support/scratch_data.h"

namespace {

namespace fs = std::filesystem;

// Copies the bytes into a string so that a comparison also covers embedded zero bytes.
std::string Text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(AtomicFile, ReplacesTheFileWholeAndLeavesNothingBeside) {
    testing_support::ScratchData dir("atomic");
    const std::string path = dir.Path("Brambulon.cfg");
    kit::WriteFileAtomically(path, std::string_view("first"));
    kit::WriteFileAtomically(path, std::string_view("second, longer"));
    EXPECT_EQ(dir.Read("Brambulon.cfg"), "second, longer");
    // TemporaryPathFor gives the side file that the writer uses, so this checks that nothing is
    // left beside the target after a successful write.
    EXPECT_FALSE(fs::exists(kit::TemporaryPathFor(path)));
    // A folder that is not there: the error names the file and why.
    try {
        kit::WriteFileAtomically(dir.Path("nowhere/Brambulon.cfg"), std::string_view("x"));
        FAIL() << "no error";
    } catch (const kit::FileError& e) {
        EXPECT_NE(std::string(e.what()).find("nowhere/Brambulon.cfg: cannot write the file"), std::string::npos)
            << e.what();
    }
}

// A writer that runs into the file-size limit mid-way: by default the system kills it there (SIGXFSZ); with the
// signal ignored the write fails and the writer reports it. Either way the old file must be whole.
TEST(AtomicFile, AWriterKilledOrFailingMidWayLeavesTheOldFileWhole) {
    testing_support::ScratchData dir("atomic-kill");
    const std::string path = dir.Path("playersnames.grf");
    // The old content, 5000 bytes, is below the child's 64 KiB limit, so only the new write can
    // run into it.
    const std::string old(5000, 'o');
    kit::WriteFileAtomically(path, std::string_view(old));
    // One MiB is far beyond the limit, so the write must stop partway through.
    const std::string big(1 << 20, 'n');
    for (const bool killed : {true, false}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // With SIG_DFL the kernel ends the child at the write that crosses the limit; with
            // SIG_IGN that write fails instead, and the writer must throw.
            std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            const rlimit limit{64 * 1024, 64 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            try {
                kit::WriteFileAtomically(path, std::string_view(big));
            } catch (const kit::FileError&) {
                ::_exit(fs::exists(kit::TemporaryPathFor(path)) ? 3 : 2);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (killed) {
            ASSERT_TRUE(WIFSIGNALED(status)) << status;
            EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
        } else {
            ASSERT_TRUE(WIFEXITED(status));
            // An exit of 0 or 3 fails here, so the error must be both raised and cleaned up.
            EXPECT_EQ(WEXITSTATUS(status), 2) << "the failure must be reported and the temporary file removed";
        }
        // Checked in both cases: the target is replaced only after the new content is complete.
        EXPECT_EQ(dir.Read("playersnames.grf"), old) << (killed ? "killed" : "failed");
    }
    // The next write goes through, over what the killed writer left behind.
    kit::WriteFileAtomically(path, std::string_view("new"));
    EXPECT_EQ(dir.Read("playersnames.grf"), "new");
}

TEST(WholeFile, ReadsEveryByteAndRefusesWhatItCannotOrMustNotRead) {
    testing_support::ScratchData dir("whole");
    dir.Write("a.bin", std::string("a\0b", 3));
    // A limit equal to the file's size, 3 of 3 bytes, is accepted, so the limit is inclusive.
    EXPECT_EQ(Text(kit::ReadWholeFile(dir.Path("a.bin"), 3)), std::string("a\0b", 3));
    fs::create_directory(dir.Path("folder"));
    struct Case {
        std::string name;
        std::size_t limit;
        kit::FileError::Kind kind;
        bool missing;
    };
    // A 3-byte file with limit 2 is too large. A missing file fails at open and is the only case
    // flagged missing. A folder opens but fails on reading.
    const Case cases[] = {
        {"a.bin", 2, kit::FileError::Kind::kTooLarge, false},
        {"none.bin", 10, kit::FileError::Kind::kOpen, true},
        {"folder", 10, kit::FileError::Kind::kRead, false},
    };
    for (const Case& c : cases) {
        try {
            kit::ReadWholeFile(dir.Path(c.name), c.limit);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const kit::FileError& e) {
            EXPECT_EQ(e.Type(), c.kind) << c.name;
            EXPECT_EQ(e.Missing(), c.missing) << c.name;
            // rfind from position 0 checks that the message starts with the path followed by ": ".
            EXPECT_EQ(std::string(e.what()).rfind(dir.Path(c.name) + ": ", 0), 0u) << e.what();
        }
    }
}

}  // namespace
