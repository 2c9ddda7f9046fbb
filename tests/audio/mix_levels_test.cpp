// The mix through the real program in a window (SDL's dummy video driver), mixed to a file by SDL's "disk" audio
// driver: an effect sounds as loud as its wave, and the music at the music volume.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "assets/archive_reader.h"
#include "assets/wave.h"
#include "assets/wave_list.h"
#include "audio/mix_levels.h"
#include "audio/mixed_output.h"
#include "support/scratch_data.h"
#include "support/sound_levels.h"

namespace {

// The left channel of the mixed output (the game's sound is mono, so both channels are the same).
std::vector<std::int16_t> LeftChannel(const std::string& raw_path) {
    std::ifstream in(raw_path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> left;
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        const auto lo = static_cast<unsigned char>(bytes[at]), hi = static_cast<unsigned char>(bytes[at + 1]);
        left.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8))));
    }
    return left;
}

// The first sample at or after `from` that sounds, or the end.
std::size_t NextSound(const std::vector<std::int16_t>& s, std::size_t from) {
    while (from < s.size() && std::abs(s[from]) <= 3) ++from;
    return from;
}

// The first sample at or after `from` that begins a tenth of a second of silence, or the end.
std::size_t NextSilence(const std::vector<std::int16_t>& s, std::size_t from) {
    const std::size_t window = testing_support::kMixRate / 10;
    for (std::size_t run = 0; from < s.size(); ++from) {
        run = std::abs(s[from]) <= 3 ? run + 1 : 0;
        if (run == window) return from + 1 - window;
    }
    return s.size();
}

TEST(MixLevels, TheIntroJingleSoundsAtItsOwnLevelAndTheMenuSongAtTheMusicVolume) {
    testing_support::ScratchData dir("mix");
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" +
                                dir.Path("out.raw") + "' timeout -s TERM 11 '" BRAMBULON_BIN_DIR "/brambulon' " +
                                "--windowed --data '" + dir.Folder() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::vector<std::int16_t> mixed = LeftChannel(dir.Path("out.raw"));

    // The intro's jingle, an effect, resampled from its wave's rate to the device's.
    assets::WaveList effects;
    effects.LoadFromFile(std::string(BRAMBULON_BIN_DIR) + "/sounds.dxg");
    const assets::DecodedWave& jingle = effects.Find("kelmora").Wave();
    const std::size_t jingle_at = NextSound(mixed, 0);
    const std::size_t jingle_length =
        jingle.Frames() * testing_support::kMixRate / static_cast<std::size_t>(jingle.sample_rate);
    ASSERT_LT(jingle_at + jingle_length, mixed.size());
    EXPECT_NEAR(testing_support::RmsDb({mixed.data() + jingle_at, jingle_length}),
                testing_support::RmsDb(jingle.samples), 0.5);

    // The menu song (song 1) after the silence at the end of the intro: its first second and a half.
    const std::size_t song_at = NextSound(mixed, NextSilence(mixed, jingle_at + jingle_length / 2));
    const std::size_t span = 3 * static_cast<std::size_t>(testing_support::kMixRate) / 2;
    ASSERT_LT(song_at + span, mixed.size()) << "the menu song did not play for a second and a half";
    const assets::DecodedWave song =
        assets::DecodeWave(assets::ReadWholeFile(std::string(BRAMBULON_BIN_DIR) + "/song1.wav"));
    const std::size_t song_span = span * static_cast<std::size_t>(song.sample_rate) / testing_support::kMixRate;
    EXPECT_NEAR(testing_support::RmsDb({mixed.data() + song_at, span}),
                testing_support::RmsDb({song.samples.data(), song_span}, audio::kMusicGain), 0.5);
}

}  // namespace
