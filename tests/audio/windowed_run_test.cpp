// The real program in a window (SDL's dummy video driver) with real audio mixed to a file by SDL's "disk" audio
// driver: what a player would hear in the first seconds, and the files written when the window is closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "audio/mixed_output.h"
#include "support/scratch_data.h"

namespace {

TEST(WindowedRun, TheIntroJingleSoundsAfterASecondAndTheMenuSongFollowsTheIntro) {
    testing_support::ScratchData dir("windowed");
    // Ended after 11 s by SIGTERM, which closes the window as the system menu does.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" +
                                dir.Path("out.raw") + "' timeout -s TERM 11 '" BRAMBULON_BIN_DIR "/brambulon' " +
                                "--windowed --data '" + dir.Folder() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 124) << "the program ended before it was closed";
    EXPECT_EQ(dir.Read("playersnames.grf").size(), 12u) << "closing writes the players file";

    auto stretches = testing_support::Stretches(testing_support::WindowPeaks(dir.Path("out.raw"), 100), 300);
    // The last buffer or two may be mixed after the song was stopped at close.
    if (!stretches.empty() && !stretches.back().sounding && stretches.back().windows <= 2) stretches.pop_back();
    std::string heard;
    for (const auto& s : stretches) heard += (s.sounding ? "sound " : "silence ") + std::to_string(s.windows) + "; ";
    ASSERT_EQ(stretches.size(), 4u) << heard;
    // Nothing for most of the first second; the jingle ("kelmora", 2.75 s with its fading tail); nothing until
    // the intro ends at 7.5 s; then the menu song, without a break, until the window closes.
    EXPECT_FALSE(stretches[0].sounding);
    EXPECT_GE(stretches[0].windows, 5) << heard;
    EXPECT_TRUE(stretches[1].sounding);
    EXPECT_GE(stretches[1].windows, 20) << heard;
    EXPECT_LE(stretches[1].windows, 35) << heard;
    EXPECT_GE(stretches[2].windows, 15) << heard;
    EXPECT_TRUE(stretches[3].sounding);
    EXPECT_GE(stretches[3].windows, 10) << heard;
}

}  // namespace
