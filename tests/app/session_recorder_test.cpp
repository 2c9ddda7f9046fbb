#include "app/session_recorder.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/keys.h"
#include "support/allocation_counter.h"
#include "support/scratch_data.h"

namespace {

kit::WindowEvent KeyDown(kit::Key key) {
    kit::WindowEvent e;
    e.type = kit::WindowEvent::Type::kKeyDown;
    e.key = key;
    return e;
}

// The file holds every line the moment it happens: a crash right after any call leaves a script that replays up
// to it. The last run of equal frames is one line that grows in place.
TEST(SessionRecorder, WritesEachEventAndFrameTheMomentItHappens) {
    testing_support::ScratchData dir("recorder");
    app::StartingFiles files;
    files.Configuration = {'S', 'p'};
    app::SessionRecorder recorder(dir.Path("s.script"), 42, 3, true, files);
    const std::string header = dir.Read("s.script");
    EXPECT_EQ(header.substr(header.find("seed")),
              "seed 42\nlevel 3\nwindowed\ndata Brambulon.cfg U3A=\ndata playersnames.grf\n");
    kit::KeyboardState keyboard;
    struct Step {
        enum { kFrame, kSkip, kKey, kClose } what;
        unsigned ms;
        const char* tail;  // the file's end after the step
    };
    const Step steps[] = {
        {Step::kFrame, 16, "grf\nframe 16\n"},
        {Step::kFrame, 16, "grf\nframes 2 16\n"},
        {Step::kFrame, 17, "grf\nframes 2 16\nframe 17\n"},
        {Step::kKey, 0, "frame 17\ndown Right\n"},
        {Step::kSkip, 10, "down Right\nskip 10\n"},
        {Step::kSkip, 10, "down Right\nskips 2 10\n"},
        {Step::kClose, 0, "down Right\nskips 2 10\nclose\n"},
    };
    for (const Step& s : steps) {
        if (s.what == Step::kFrame || s.what == Step::kSkip) recorder.Frame(s.ms, s.what == Step::kFrame);
        if (s.what == Step::kClose) recorder.Close();
        if (s.what == Step::kKey) {
            kit::WindowEvent e = KeyDown(kit::keys::kRight);
            EXPECT_TRUE(recorder.Event(e, keyboard));
        }
        const std::string text = dir.Read("s.script");
        EXPECT_TRUE(text.ends_with(s.tail)) << "want the end " << s.tail << "in\n" << text;
    }
    // A key whose name a script cannot carry is refused (and so kept from the game), the file unchanged.
    for (const kit::Key key : {kit::Key{'#'}, kit::Key{0x7FFFFF}}) {
        kit::WindowEvent e = KeyDown(key);
        EXPECT_FALSE(recorder.Event(e, keyboard)) << key;
    }
    recorder.Finish();
    EXPECT_TRUE(dir.Read("s.script").ends_with("down Right\nskips 2 10\nclose\n"));
}

// A recorded frame costs no allocation, whether it lengthens a run or starts a new one, even over hours of play.
TEST(SessionRecorder, AFrameAllocatesNothing) {
    testing_support::ScratchData dir("recorder-allocation");
    app::StartingFiles files;
    files.Configuration = {'x'};
    app::SessionRecorder recorder(dir.Path("s.script"), 1, 0, false, files);
    recorder.Frame(16, true);
    testing_support::AllocationCounter counter;
    for (unsigned i = 0; i < 2000; ++i) recorder.Frame(i % 3 == 0 ? 17 : 16, i % 100 != 0);
    for (unsigned i = 0; i < 200000; ++i) recorder.Frame(5, true);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_TRUE(dir.Read("s.script").ends_with("frames 200000 5\n"));
}

}  // namespace
