/*
 * Tests audio::Music against a fake output that records each open, play and close as text, with
 * song files in a scratch folder and settings naming four songs, one of which is never written.
 * The fixture builds the music from the output, settings, random source and a callback that
 * records each message number shown. The tests check which device calls follow StartMusic and
 * StopMusic, how song zero is chosen, and which messages and flags follow an unplayable file or a
 * device that cannot open.
 */
#include "audio/music.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/silent_output.h"
#include "support/scratch_data.h"

namespace {

// Keeps what the music asked of the device; opening can be made to fail.
class FakeOutput final : public audio::SilentOutput {
public:
    bool OpenSong(std::int32_t number, const std::string& path, std::string*) override {
        // Only the part after the last '/' is recorded, so expectations don't depend on the
        // scratch folder; with no slash, npos plus one wraps to zero and the whole path is kept.
        calls.push_back("open " + std::to_string(number) + " " + path.substr(path.find_last_of('/') + 1));
        return !fail_open;
    }
    bool PlaySong(std::string*) override {
        calls.push_back("play");
        return true;
    }
    void CloseSong() override { calls.push_back("close"); }

    bool fail_open = false;
    std::vector<std::string> calls;
};

struct Messages {
    std::vector<std::int32_t> shown;
};

class MusicTest : public ::testing::Test {
protected:
    MusicTest() {
        for (const char* song : {"a.wav", "b.wav", "c.wav"}) dir.Write(song, "RIFF");
        settings.SongCount = 4;
        settings.SongFile[1] = "a.wav";
        settings.SongFile[2] = "B.WAV";  // names are found without regard to case
        settings.SongFile[3] = "c.wav";
        settings.SongFile[4] = "gone.wav";
    }

    testing_support::ScratchData dir{"music"};
    state::Settings settings;
    kit::Random random{7};
    FakeOutput output;
    Messages messages;
    // Declared last, so the output, settings and random source it is given are already built when
    // it is constructed.
    audio::Music music{output, settings, random, [this](std::int32_t n) { messages.shown.push_back(n); },
                       dir.Folder()};
};

TEST_F(MusicTest, TheSameSongGoesOnAndAnotherReplacesIt) {
    EXPECT_TRUE(music.StartMusic(1));
    EXPECT_TRUE(music.StartMusic(1));  // back to the menu while its song plays: no restart
    EXPECT_TRUE(music.StartMusic(2));
    music.StopMusic();
    // The second StartMusic(1) adds no call, switching to song 2 closes song 1 before opening it,
    // and StopMusic adds the final close.
    EXPECT_EQ(output.calls, (std::vector<std::string>{"open 1 a.wav", "play", "close", "open 2 b.wav", "play", "close"}));
    EXPECT_TRUE(music.MusicPlaying);  // a stop leaves it set
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(MusicTest, SongZeroPicksAtRandomEveryTimeFromAllTheSongs) {
    settings.SongCount = 3;
    std::vector<int> seen(4, 0);
    for (int k = 0; k < 60; ++k) {
        ASSERT_TRUE(music.StartMusic(0));
        ASSERT_GE(music.CurrentSong, 1);
        ASSERT_LE(music.CurrentSong, 3);
        ++seen[static_cast<std::size_t>(music.CurrentSong)];
    }
    // The product is above zero only if each of songs 1 to 3 was picked at least once in sixty
    // starts; seen[0] stays unused.
    EXPECT_GT(seen[1] * seen[2] * seen[3], 0);
    EXPECT_EQ(std::count(output.calls.begin(), output.calls.end(), "play"), 60);
}

TEST_F(MusicTest, AMissingOrUnsafeSongFileShows36AndKeepsMusicOnButSilent) {
    ASSERT_TRUE(music.StartMusic(1));
    const std::vector<std::string> unplayable[] = {{"gone.wav"}, {"../a.wav"}, {""}, {"/etc/passwd"}};
    for (const auto& name : unplayable) {
        settings.SongFile[4] = name[0];
        // Reset each round so song 4 is not treated as the song already current.
        music.CurrentSong = -1;
        output.calls.clear();
        messages.shown.clear();
        EXPECT_TRUE(music.StartMusic(4)) << name[0];
        EXPECT_EQ(messages.shown, std::vector<std::int32_t>{36}) << name[0];
        EXPECT_TRUE(settings.MusicEnabled);
        EXPECT_FALSE(music.MusicPlaying);
        // Nothing is opened, and the song before does not play on under a "silent" music.
        EXPECT_TRUE(output.calls.empty() || output.calls == std::vector<std::string>{"close"}) << name[0];
    }
    // Song numbers past the list are missing too.
    EXPECT_TRUE(music.StartMusic(5));
    EXPECT_TRUE(music.StartMusic(-3));
    // The last loop round leaves one 36, and songs 5 and -3 add one each, giving three.
    EXPECT_EQ(messages.shown, (std::vector<std::int32_t>{36, 36, 36}));
}

TEST_F(MusicTest, ADeviceThatCannotPlayShows35And13AndSwitchesMusicOff) {
    output.fail_open = true;
    EXPECT_FALSE(music.StartMusic(2));
    // A failed open shows 35 then 13, returns false and switches MusicEnabled off.
    EXPECT_EQ(messages.shown, (std::vector<std::int32_t>{35, 13}));
    EXPECT_FALSE(settings.MusicEnabled);
    EXPECT_FALSE(music.MusicPlaying);
    output.calls.clear();
    EXPECT_TRUE(music.StartMusic(3));  // music off: nothing changes
    EXPECT_TRUE(output.calls.empty());
}

}  // namespace
