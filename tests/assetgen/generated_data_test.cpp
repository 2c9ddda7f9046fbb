// The data the generator writes at build time, read back the way the game reads it: every name the game looks
// up, with the patterns and sizes its drawing and its hit boxes need, the effects, the songs and the
// configuration file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/archive_reader.h"
#include "assets/asset_names.h"
#include "assets/picture_list.h"
#include "assets/wave.h"
#include "assets/wave_list.h"
#include "audio/mix_levels.h"
#include "game_pictures.h"
#include "kit/color.h"
#include "support/sound_levels.h"

namespace {

std::string DataPath(std::string_view name) { return std::string(BRAMBULON_BIN_DIR) + "/" + std::string(name); }

assets::PictureList LoadPictures(std::string_view archive) {
    assets::PictureList list;
    list.LoadFromFile(DataPath(archive));
    return list;
}

TEST(GeneratedGameArchive, HoldsEveryNameWithItsPatterns) {
    const assets::PictureList list = LoadPictures(assets::kGameArchive);
    for (const assets::NamedPicture& need : assets::kGamePictureNames) {
        SCOPED_TRACE(std::string(need.name));
        ASSERT_GE(list.IndexOf(need.name), 0);
        EXPECT_GE(list.Find(need.name).PatternCount(), need.patterns);
    }
    for (const assets::NumberedPicture& need : assets::kGameNumberedPictures) {
        SCOPED_TRACE(need.item);
        ASSERT_LT(need.item, list.Count());
        EXPECT_GE(list.Items(need.item).PatternCount(), need.patterns);
    }
}

TEST(GeneratedGameArchive, PicturesFitWhereTheGameDrawsThem) {
    const assets::PictureList list = LoadPictures(assets::kGameArchive);
    struct Size {
        const char* name;
        int pattern_width, pattern_height;
    };
    const Size sizes[] = {
        {"explozie", 120, 120},  // a 3 x 3 block of cells
        {"status", 640, 79},     // from y 401 to the bottom of the screen
        {"mesajfond", 500, 22},  // at x 70, centred on x 320
        {"fondlm", 160, 160},    // tiled in 160-pixel steps
        {"youmadeit", 228, 134}, {"killed", 228, 134}, {"aborted", 228, 134},  // centred from (206, 173)
        {"pause", 124, 48},      // centred from (258, 216)
    };
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.name);
        EXPECT_EQ(list.Find(size.name).PatternWidth(), size.pattern_width);
        EXPECT_EQ(list.Find(size.name).PatternHeight(), size.pattern_height);
    }
    for (const assets::NamedPicture& need : assets::kGamePictureNames) {
        const std::string name(need.name);
        if (name.rfind("ball", 0) == 0 || name.rfind("eddie", 0) == 0) {  // centred on the player's 40 x 40 box
            SCOPED_TRACE(name);
            EXPECT_EQ(list.Find(name).PatternWidth(), 40);
            EXPECT_EQ(list.Find(name).PatternHeight(), 40);
        }
    }
    // The digits sit side by side from x 540 to the right edge: three digits, the separator and three more fit.
    int row_width = 0;
    for (int item : {assets::kItemDigit0 + 1, assets::kItemDigit0, assets::kItemDigit0, assets::kItemSeparator,
                     assets::kItemDigit0 + 1, assets::kItemDigit0, assets::kItemDigit0}) {
        row_width += list.Items(item).PatternWidth();
    }
    EXPECT_LE(540 + row_width, 640);
    // Six lives from x 175, one every width + 5, end before the infotron counter's column.
    EXPECT_LE(175 + 6 * (list.Items(assets::kItemLife).PatternWidth() + 5), 400);
}

// The list keeps its pictures at 16 bits per pixel, as the surface compares the key.
bool IsKey(const assets::PictureItem& item, kit::Pixel pixel) { return item.ColorKey() && pixel == *item.ColorKey(); }

// The part of pattern 0 that shows when drawn (right and bottom exclusive).
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};
Box VisibleBox(const assets::PictureItem& item) {
    const kit::Surface& p = item.Surface();
    Box box{item.PatternWidth(), item.PatternHeight(), 0, 0};
    for (int y = 0; y < item.PatternHeight(); ++y) {
        for (int x = 0; x < item.PatternWidth(); ++x) {
            if (IsKey(item, p.Row(y)[x])) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box;
}

TEST(GeneratedMenuArchive, HoldsEveryNameAndEachButtonStandsWhereItsClickLands) {
    const assets::PictureList list = LoadPictures(assets::kMenuArchive);
    for (const assets::NamedPicture& need : assets::kMenuPictureNames) {
        SCOPED_TRACE(std::string(need.name));
        ASSERT_GE(list.IndexOf(need.name), 0);
        EXPECT_GE(list.Find(need.name).PatternCount(), need.patterns);
    }
    // A picture drawn at (x, y) and the box where a click on it is taken (strict bounds).
    struct Button {
        const char* name;
        int x, y;
        int left, right, top, bottom;
    };
    const Button buttons[] = {
        {"sg", 235, 270, 235, 435, 270, 310},   {"op", 235, 310, 235, 435, 310, 350},
        {"in", 235, 350, 235, 435, 350, 390},   {"cr", 235, 390, 235, 435, 390, 430},
        {"exit", 235, 430, 235, 435, 430, 470}, {"back", 249, 415, 237, 310, 419, 443},
        {"ok", 320, 415, 330, 404, 419, 443},   {"add", 206, 240, 206, 262, 240, 260},
        {"butoane", 38, 278, 38, 64, 278, 358}, {"butoane", 330, 275, 330, 356, 275, 355},
        {"ex", 214, 360, 214, 261, 360, 377},   {"opon", 326, 230, 326, 350, 230, 260},
        {"ballmeniu", 188, 200, 188, 280, 200, 300}, {"bnmeniu", 340, 200, 340, 480, 200, 300},
        {"updown", 50, 400, 50, 150, 400, 457},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        const Box visible = VisibleBox(list.Find(b.name));
        // What shows of the button lies inside its box and covers the box's middle.
        EXPECT_GE(b.x + visible.left, b.left);
        EXPECT_LE(b.x + visible.right, b.right + 1);
        EXPECT_GE(b.y + visible.top, b.top);
        EXPECT_LE(b.y + visible.bottom, b.bottom + 1);
        const int cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
        EXPECT_TRUE(b.x + visible.left <= cx && cx < b.x + visible.right);
        EXPECT_TRUE(b.y + visible.top <= cy && cy < b.y + visible.bottom);
    }
    // The list arrows split into an upper arrow, a gap and a lower arrow; edit and delete into two halves.
    EXPECT_EQ(list.Find("butoane1").PatternWidth(), 26);
    EXPECT_EQ(list.Find("butoane2").PatternHeight(), 80);
    EXPECT_EQ(list.Find("ex2").PatternWidth(), 47);
    for (const char* full_screen : {"kelmora", "background", "informatii", "informatii2", "c", "c6"}) {
        EXPECT_EQ(list.Find(full_screen).PatternWidth(), 640) << full_screen;
        EXPECT_EQ(list.Find(full_screen).PatternHeight(), 480) << full_screen;
    }
    // The credits scroll from y 480 up to -1205 and come to rest with their end at the bottom of the screen.
    EXPECT_EQ(list.Find("credits").PatternHeight(), 1685);
    // The background is drawn first and whole.
    EXPECT_FALSE(list.Find("background").Transparent());
}

// The credits end on the two heroes standing apart below the last line: nothing is drawn between them (a figure
// drawn after a line of text once began with a stroke from the text's end to Eddie's foot).
TEST(GeneratedMenuArchive, TheCreditsEndWithNothingBetweenTheHeroes) {
    const assets::PictureList list = LoadPictures(assets::kMenuArchive);
    const assets::PictureItem& credits = list.Find("credits");
    const kit::Surface& p = credits.Surface();
    int drawn = 0;
    for (int y = 1482; y < 1560; ++y)
        for (int x = 172; x < 214; ++x) drawn += IsKey(credits, p.Row(y)[x]) ? 0 : 1;
    EXPECT_EQ(drawn, 0);
}

// The page arrows stand at y 400 and the page number at y 430 over every help page: the words end above them.
TEST(GeneratedMenuArchive, TheHelpPagesEndAboveThePageArrows) {
    const assets::PictureList list = LoadPictures(assets::kMenuArchive);
    for (const char* name : {"c", "c1", "c2", "c3", "c4", "c5", "c6"}) {
        const assets::PictureItem& page = list.Find(name);
        const kit::Surface& p = page.Surface();
        int lowest = -1;
        for (int y = 0; y < page.PatternHeight(); ++y)
            for (int x = 0; x < page.PatternWidth(); ++x)
                if (!IsKey(page, p.Row(y)[x])) lowest = y;
        EXPECT_LT(lowest, 398) << name;
    }
}

// Every pixel of the picture is the key: drawing it leaves the surface as it was.
bool FullyTransparent(const assets::PictureItem& item) {
    const auto& pixels = item.Surface().Pixels();
    return std::all_of(pixels.begin(), pixels.end(), [&](kit::Pixel pixel) { return IsKey(item, pixel); });
}

TEST(GeneratedTileSets, HoldEveryTileCodeWithItsFrames) {
    for (std::string_view archive : {std::string_view("computer.dxg"), std::string_view("reactor.dxg")}) {
        SCOPED_TRACE(std::string(archive));
        const assets::PictureList list = LoadPictures(archive);
        ASSERT_GE(list.Count(), assets::kTileCodeCount);
        EXPECT_EQ(list.Items(0).Width(), 640);
        EXPECT_EQ(list.Items(0).Height(), 480);
        EXPECT_FALSE(list.Items(0).Transparent());
        for (int code = 1; code < assets::kTileCodeCount; ++code) {
            SCOPED_TRACE(code);
            const assets::PictureItem& tile = list.Items(code);
            EXPECT_EQ(tile.PatternWidth(), 40);
            EXPECT_EQ(tile.PatternHeight(), 40);
            EXPECT_GE(tile.PatternCount(), assets::TilePatternsNeeded(code));
            // Level start shifts the cells of a picture 168 pixels wide or high; ours sit squarely in their cells.
            EXPECT_NE(tile.Width(), 168);
            EXPECT_NE(tile.Height(), 168);
            EXPECT_EQ(tile.SkipWidth(), 0);
            EXPECT_EQ(tile.SkipHeight(), 0);
            EXPECT_EQ(FullyTransparent(tile), code == 11 || code == 15);  // Occupied and Empty show what lies below
        }
    }
}

TEST(GeneratedSounds, EveryEffectIsShortCleanAndUnclipped) {
    assets::WaveList list;
    list.LoadFromFile(DataPath(assets::kSoundArchive));
    for (std::string_view name : assets::kEffectNames) {
        SCOPED_TRACE(std::string(name));
        ASSERT_GE(list.IndexOf(name), 0);
        const assets::DecodedWave& wave = list.Find(name).Wave();
        ASSERT_FALSE(wave.samples.empty());
        EXPECT_EQ(wave.bits_per_sample, 16);
        EXPECT_LE(wave.LengthMs(), 3000);
        int peak = 0;
        for (std::int16_t s : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_LT(peak, 32767);  // no sample at full scale
        EXPECT_GT(peak, 8000);   // and loud enough to hear
        EXPECT_LE(std::abs(static_cast<int>(wave.samples.front())), 64);  // no click at the start
        EXPECT_LE(std::abs(static_cast<int>(wave.samples.back())), 64);   // nor at the end
    }
}

// The mix as a player hears it at the default settings: every effect at the mixer's full volume, the songs at the
// music volume. The effects that tell him what he is doing stand clearly above the loudest song over their whole
// length, the music still sounds, and one effect over the music at its loudest never passes full scale.
TEST(GeneratedSounds, TheEffectsAPlayerNeedsStandAboveTheMusic) {
    using testing_support::PeakOf;
    using testing_support::RmsDb;
    double music_db = -1000;
    int music_peak = 0;
    for (const char* song : {"song1.wav", "song2.wav", "song3.wav", "song4.wav"}) {
        const assets::DecodedWave wave = assets::DecodeWave(assets::ReadWholeFile(DataPath(song)));
        music_db = std::max(music_db, RmsDb(wave.samples, audio::kMusicGain));
        music_peak = std::max(music_peak, static_cast<int>(std::lround(PeakOf(wave.samples) * audio::kMusicGain)));
    }
    EXPECT_GT(music_db, -26.0) << "the music is still heard";

    assets::WaveList list;
    list.LoadFromFile(DataPath(assets::kSoundArchive));
    for (std::string_view name : assets::kEffectNames) {
        const assets::DecodedWave& wave = list.Find(name).Wave();
        EXPECT_LE(PeakOf(wave.samples) + music_peak, 32767) << name << " over the music clips";
    }
    // Digging, taking, pushing and the exit.
    for (std::string_view name : {"manancacircuit", "infotron", "impinge", "termina"}) {
        const double effect_db = RmsDb(list.Find(name).Wave().samples);
        EXPECT_GE(effect_db, music_db + 5.0) << name << " at " << effect_db << " dB against the music's " << music_db;
    }
}

// The configuration's values in file order, found as the game finds them: after each "= ", up to the ";".
std::vector<std::string> ConfigurationValues(const std::string& text) {
    std::vector<std::string> values;
    std::size_t pos = 0;
    while ((pos = text.find('=', pos)) != std::string::npos) {
        const std::size_t end = text.find(';', pos);
        if (end == std::string::npos) break;
        values.push_back(text.substr(pos + 2, end - pos - 2));
        pos = end;
    }
    return values;
}

TEST(GeneratedConfiguration, NamesLoopingSongsAndGivesEveryLevelOne) {
    std::ifstream in(DataPath("Brambulon.cfg"), std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // Every line ends in CR LF, and the header lines stand where the reader skips them.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1) {
        ASSERT_GT(nl, start);
        ASSERT_EQ(text[nl - 1], '\r') << "line " << lines.size() + 1;
        lines.push_back(text.substr(start, nl - 1 - start));
    }
    EXPECT_EQ(start, text.size());
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[0], "- Brambulon configuration - this is an internal configuration file -");
    EXPECT_EQ(lines[3], "Character = Eddie;");
    EXPECT_EQ(lines[8], "Levels File = Brambulon.lev;");
    EXPECT_EQ(lines[10], "------------------------ Music configuration -----------------------");
    EXPECT_EQ(lines.back(), "--------------------- End of configuration file --------------------");

    const std::vector<std::string> values = ConfigurationValues(text);
    ASSERT_GE(values.size(), 7u);
    EXPECT_EQ(values[1], "true");
    EXPECT_EQ(values[4], "300");
    const int songs = std::stoi(values[6]);
    EXPECT_GE(songs, 4);
    ASSERT_GE(values.size(), static_cast<std::size_t>(7 + songs + 1));
    for (int i = 1; i <= songs; ++i) {
        const std::string file = values[static_cast<std::size_t>(6 + i)];
        SCOPED_TRACE(file);
        EXPECT_EQ(file.find_first_of("/\\"), std::string::npos);
        EXPECT_EQ(file.find(".."), std::string::npos);
        const assets::DecodedWave song = assets::DecodeWave(assets::ReadWholeFile(DataPath(file)));
        EXPECT_GE(song.LengthMs(), 60000);
        // The loop's seam is no bigger a step than the song's own steps from sample to sample.
        int largest_step = 0;
        for (std::size_t k = 1; k < song.samples.size(); ++k) {
            largest_step = std::max(largest_step, std::abs(song.samples[k] - song.samples[k - 1]));
        }
        EXPECT_LE(std::abs(song.samples.front() - song.samples.back()), largest_step);
    }
    const std::size_t levels_at = static_cast<std::size_t>(7 + songs);
    const int levels = std::stoi(values[levels_at]);
    EXPECT_EQ(levels, 100);
    ASSERT_EQ(values.size(), levels_at + 1 + static_cast<std::size_t>(levels) + 1);
    for (int k = 0; k <= levels; ++k) {
        const int song = std::stoi(values[levels_at + 1 + static_cast<std::size_t>(k)]);
        EXPECT_GE(song, 1) << "entry " << k;
        EXPECT_LE(song, songs) << "entry " << k;
    }
}

TEST(AssetGenerator, DrawsTheSamePixelsEveryTime) {
    const std::vector<assetgen::Picture> first = assetgen::MakeGamePictures();
    const std::vector<assetgen::Picture> second = assetgen::MakeGamePictures();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].rgb, second[i].rgb) << first[i].name;
    }
}

}  // namespace
