// brambulon-archive: pack -> list -> extract gives back the same pixels and samples; bad input ends in a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "archive/archive_tool.h"
#include "archive/manifest.h"
#include "archive/picture_source.h"
#include "assets/archive_reader.h"
#include "assets/archive_writer.h"
#include "assets/dib.h"
#include "assets/test_files.h"
#include "assets/wave.h"
#include "kit/png.h"

namespace archive_tool {
namespace {

namespace fs = std::filesystem;

class ArchiveTool : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own scratch directory under the system temp path, named after the
        // test, so the files of different tests stay apart.
        dir_ = fs::temp_directory_path() /
               ("brambulon-archive-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers from an earlier run that stopped before TearDown are removed first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        // Binary mode keeps the bytes exactly as given, with no newline translation.
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    }
    // Runs the tool; returns its exit status, with what it printed in out_ and err_.
    int Tool(std::vector<std::string> args) {
        std::ostringstream out, err;
        // Run writes to the streams it is given, so the test can compare its output as plain
        // strings.
        const int status = archive_tool::Run(args, out, err);
        out_ = out.str();
        err_ = err.str();
        return status;
    }

    fs::path dir_;
    std::string out_, err_;
};

TEST_F(ArchiveTool, PackListExtractGivesBackThePixels) {
    // A PNG source made here and a run-length BMP fixture.
    std::vector<std::uint8_t> png_rgb;
    // 3 by 2 pixels; rgb is filled in by the loop below.
    assets::DecodedPicture expected_png{3, 2, {}};
    for (std::uint8_t i = 0; i < 6; ++i) {
        // Pixel i gets red i*40, green 255-i and blue 7.
        png_rgb.insert(png_rgb.end(), {static_cast<std::uint8_t>(i * 40), static_cast<std::uint8_t>(255 - i), 7});
        // The expected value packs the same bytes as 0xRRGGBB; pixel 1, for example, is 40, 254,
        // 7, which gives 0x28FE07.
        expected_png.rgb.push_back((std::uint32_t{png_rgb[3u * i]} << 16) | (png_rgb[3u * i + 1] << 8) | 7);
    }
    std::string error;
    ASSERT_TRUE(kit::WritePngRgb24(Path("source.png"), 3, 2, png_rgb, &error)) << error;
    const auto bmp = assets::testing::ReadFixture("bmp3-rle8.bmp");
    Write("source.bmp", bmp);
    // The manifest mixes a comment line, a blank line and options; explozie's key is a colour
    // name, while mesajfond's is a hex value.
    Write("pictures.txt",
          "# game pictures\n"
          "picture explozie source.bmp pattern=4x7 skip=1x0 key=clFuchsia\n"
          "\n"
          "picture mesajfond source.png transparent=no key=0x00123456 system-memory=yes\n");

    ASSERT_EQ(Tool({"pack", Path("pictures.txt"), Path("pictures.dxg")}), 0) << err_;
    ASSERT_EQ(Tool({"list", Path("pictures.dxg")}), 0) << err_;
    // mesajfond sets no pattern, so its pattern is the whole 3x2 picture with one pattern and skip
    // 0x0; clFuchsia is listed by its value, 0x00FF00FF.
    EXPECT_EQ(out_,
              "0 picture explozie 13x7 pattern 4x7 patterns 2 skip 1x0 transparent yes key 0x00FF00FF\n"
              "1 picture mesajfond 3x2 pattern 3x2 patterns 1 skip 0x0 transparent no key 0x00123456\n");

    // Items are found by name regardless of case, or by '#' followed by a zero-based index.
    ASSERT_EQ(Tool({"extract", Path("pictures.dxg"), "MESAJFOND", Path("out1.png")}), 0) << err_;
    ASSERT_EQ(Tool({"extract", Path("pictures.dxg"), "#0", Path("out0.png")}), 0) << err_;
    const auto read_png = [&](const std::string& name) {
        return ReadPictureFile(name, assets::ReadWholeFile(Path(name)));
    };
    EXPECT_EQ(read_png("out1.png").rgb, expected_png.rgb);
    // After pack and extract, the run-length fixture gives the same pixels as decoding the BMP
    // directly.
    EXPECT_EQ(read_png("out0.png").rgb, assets::DecodeBitmapFile(bmp).rgb);
}

TEST_F(ArchiveTool, PackListExtractGivesBackTheSamples) {
    const std::vector<std::int16_t> samples = {0, 300, -300, 32767, -32768, 12, 13, 14};
    // Eight 16-bit samples in two channels make four frames, and 4 / 22050 s is listed as 0 ms.
    const auto wave = assets::EncodeWavePcm16(22050, 2, samples);
    Write("boom.wav", wave);
    // The second sound reuses the same file and leaves looped and max-playing at their defaults.
    Write("sounds.txt", "sound boom boom.wav looped=yes max-playing=2\nsound infotron boom.wav\n");

    ASSERT_EQ(Tool({"pack", Path("sounds.txt"), Path("sounds.dxg")}), 0) << err_;
    ASSERT_EQ(Tool({"list", Path("sounds.dxg")}), 0) << err_;
    EXPECT_EQ(out_,
              "0 sound boom PCM 16-bit stereo 22050 Hz 0 ms looped yes max-playing 2\n"
              "1 sound infotron PCM 16-bit stereo 22050 Hz 0 ms looped no max-playing 0\n");
    ASSERT_EQ(Tool({"extract", Path("sounds.dxg"), "#1", Path("out.wav")}), 0) << err_;
    EXPECT_EQ(assets::DecodeWave(assets::ReadWholeFile(Path("out.wav"))).samples, samples);
}

TEST_F(ArchiveTool, BadInputEndsInAMessageAndAFailureStatus) {
    Write("garbage.dxg", std::vector<std::uint8_t>{0xFF, 10, 0, 'x'});
    Write("not-a-picture.txt", "picture a not-a-picture.txt\n");
    // Only the RIFF tag and nothing after it.
    Write("broken.wav", std::vector<std::uint8_t>{'R', 'I', 'F', 'F'});
    Write("broken-sound.txt", "sound a broken.wav\n");
    Write("missing-source.txt", "sound a nowhere.wav\n");
    assets::PictureEntry entry;
    entry.name = "only";
    entry.dib = assets::EncodeDib24(1, 1, std::vector<std::uint32_t>{0});
    Write("one.dxg", assets::WritePictureArchive(std::vector{entry}));
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"list", Path("nothing.dxg")}, "nothing.dxg: cannot open the file"},
        {{"list", Path("garbage.dxg")}, "Invalid stream format"},
        {{"extract", Path("one.dxg"), "ball", Path("x.png")}, "one.dxg: no item named 'ball'"},
        {{"extract", Path("one.dxg"), "#1", Path("x.png")}, "one.dxg: no item #1 (the archive has 1)"},
        {{"extract", Path("one.dxg"), "#x", Path("x.png")}, "no item #x"},
        {{"extract", Path("one.dxg"), "only", Path("no/such/dir/x.png")}, "x.png"},
        {{"pack", Path("not-a-picture.txt"), Path("x.dxg")}, "neither a BMP nor a PNG file"},
        {{"pack", Path("broken-sound.txt"), Path("x.dxg")}, "broken.wav: broken wave file"},
        {{"pack", Path("missing-source.txt"), Path("x.dxg")}, "nowhere.wav: cannot open the file"},
    };
    // Each case must exit with 1 and print text containing the given message to err_.
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(Tool(args), 1) << args[0] << ' ' << args[1];
        EXPECT_NE(err_.find(message), std::string::npos) << err_;
    }
    // Usage errors, a missing argument or an unknown command, exit with 2 instead of 1.
    EXPECT_EQ(Tool({"list"}), 2);
    EXPECT_EQ(Tool({"frobnicate", "x"}), 2);
}

TEST(Manifest, RefusesBadLinesNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"picture a", "m.txt:1: an item needs a name and a file"},
        {"\nimage a b", "m.txt:2: 'image': expected 'picture' or 'sound'"},
        {"picture a b pattern=4", "m.txt:1: option 'pattern': '4' is not WIDTHxHEIGHT"},
        {"picture a b skip=1xq", "m.txt:1: option 'skip': 'q' is not a number"},
        {"picture a b transparent=maybe", "m.txt:1: option 'transparent': 'maybe' is not yes or no"},
        {"picture a b key=pink", "m.txt:1: option 'key': 'pink' is neither 0x00BBGGRR nor a colour name"},
        {"picture a b colour=1", "m.txt:1: unknown option 'colour'"},
        {"sound a b max-playing=99999999999", "m.txt:1: option 'max-playing': 99999999999 is out of range"},
        {"picture a b\nsound c d", "m.txt:2: an archive holds pictures or sounds, not both"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ParseManifest(text, "m.txt");
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // A '#' starts a comment only at the start of a word; inside 'c#1' it stays part of the name
    // and of the file.
    const Manifest m = ParseManifest("picture a b.bmp pattern=40x40 skip=-2x3 key=clNone\n"
                                     "  # a comment line\n"
                                     "picture c#1 c#1.png transparent=no # a '#' inside a word belongs to it\n",
                                     "m.txt");
    ASSERT_EQ(m.pictures.size(), 2u);
    EXPECT_EQ(m.pictures[0].skip_width, -2);
    // clNone reads as 0x1FFFFFFF, the same value the archive reader gives that name.
    EXPECT_EQ(m.pictures[0].key, 0x1FFFFFFFu);
    EXPECT_EQ(m.pictures[1].name, "c#1");
    EXPECT_EQ(m.pictures[1].file, "c#1.png");
    EXPECT_FALSE(m.pictures[1].transparent);
}

}  // namespace
}  // namespace archive_tool
