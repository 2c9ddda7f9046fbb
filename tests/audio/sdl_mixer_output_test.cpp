// The real output, through SDL's "disk" audio driver: the mixer runs as on a sound card and writes what it
// mixes to a file.
#include "audio/sdl_mixer_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include "assets/archive_writer.h"
#include "assets/wave_list.h"
#include "audio/mixed_output.h"
#include "audio/sound_effects.h"
#include "kit/atomic_file.h"
#include "support/scratch_data.h"

namespace {

std::vector<std::int16_t> Tone(double seconds, double hz) {
    const int rate = 22050;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    return samples;
}

class SdlMixer : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", dir.Path("out.raw").c_str(), 1);
        output = std::make_unique<audio::SdlMixerOutput>();
        std::string error;
        ASSERT_TRUE(output->OpenDevice(&error)) << error;
    }
    void TearDown() override {
        waves.Unprepare();
        output.reset();
    }

    testing_support::ScratchData dir{"mixer"};
    std::unique_ptr<audio::SdlMixerOutput> output;
    assets::WaveList waves;
};

TEST_F(SdlMixer, EffectsOverlapUpToTheirMaximumPlayingCount) {
    const auto tone = Tone(2.0, 440);
    std::vector<assets::SoundEntry> entries(2);
    entries[0].name = "explozie";
    entries[0].max_playing_count = 2;
    entries[0].wave = assets::EncodeWavePcm16(22050, 1, tone);
    entries[1].name = "click";
    entries[1].max_playing_count = 0;  // no limit
    entries[1].wave = entries[0].wave;
    waves.LoadFromMemory(assets::WriteSoundArchive(entries), "sounds.dxg");
    waves.Prepare(*output);
    for (int k = 1; k <= 3; ++k) output->PlayWave(0, waves.Items(0));
    EXPECT_EQ(output->PlayingCopies(0), 2);  // the third restarted the oldest
    for (int k = 1; k <= 40; ++k) output->PlayWave(1, waves.Items(1));  // more than the first mixer channels
    EXPECT_EQ(output->PlayingCopies(1), 40);
    EXPECT_EQ(output->PlayingCopies(0), 2);
    output->StopWave(0);
    EXPECT_EQ(output->PlayingCopies(0), 0);
    EXPECT_EQ(output->PlayingCopies(1), 40);
}

// A rewind silences every effect at once, through the effects by name.
TEST_F(SdlMixer, StopAllSilencesEveryEffect) {
    std::vector<assets::SoundEntry> entries(2);
    entries[0].name = "explozie";
    entries[0].wave = assets::EncodeWavePcm16(22050, 1, Tone(2.0, 440));
    entries[1].name = "infotron";
    entries[1].wave = entries[0].wave;
    waves.LoadFromMemory(assets::WriteSoundArchive(entries), "sounds.dxg");
    waves.Prepare(*output);
    state::Settings settings;
    audio::SoundEffects effects(*output, waves, settings);
    effects.PlaySound("explozie");
    effects.PlaySound("infotron");
    effects.PlaySound("infotron");
    ASSERT_EQ(output->PlayingCopies(0) + output->PlayingCopies(1), 3);
    effects.StopAll();
    EXPECT_EQ(output->PlayingCopies(0), 0);
    EXPECT_EQ(output->PlayingCopies(1), 0);
}

TEST_F(SdlMixer, ASongThatEndsStartsAgainAtOnceWithoutAGap) {
    // A quarter-second song, so that it ends several times while the test listens.
    const auto song = assets::EncodeWavePcm16(22050, 1, Tone(0.25, 330));
    kit::WriteFileAtomically(dir.Path("song1.wav"), std::span<const std::uint8_t>(song));
    std::string error;
    ASSERT_TRUE(output->OpenSong(1, dir.Path("song1.wav"), &error)) << error;
    ASSERT_TRUE(output->PlaySong(&error)) << error;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_TRUE(output->SongPlaying());
    output.reset();  // closes the device: everything mixed is in the file

    // 5 ms windows: silence before the song starts, then sound in every window to the end (but for the last
    // buffer or two the device may mix after the song was halted).
    auto stretches = testing_support::Stretches(testing_support::WindowPeaks(dir.Path("out.raw"), 5), 1000);
    if (!stretches.empty() && !stretches.back().sounding && stretches.back().windows * 5 <= 100) stretches.pop_back();
    ASSERT_FALSE(stretches.empty());
    std::size_t first = stretches.front().sounding ? 0 : 1;
    ASSERT_LT(first, stretches.size());
    EXPECT_EQ(stretches.size(), first + 1) << "the song went quiet " << stretches.size() - first - 1 << " times";
    EXPECT_GE(stretches[first].windows * 5, 1000) << "the song sounded " << stretches[first].windows * 5 << " ms";
}

}  // namespace
