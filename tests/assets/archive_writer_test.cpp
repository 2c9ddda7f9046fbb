// The writer's archives read back to the same items, pixels and samples.
#include <gtest/gtest.h>

#include <vector>

#include "assets/archive_reader.h"
#include "assets/archive_writer.h"
#include "assets/dib.h"
#include "assets/wave.h"

namespace assets {
namespace {

// Two entries that need different value forms are written and then read back through
// ReadPictureArchive.
TEST(ArchiveWriter, PictureArchiveReadsBackItemByItem) {
    const std::vector<std::uint32_t> rgb = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0xFFFFFF, 0x000000};
    std::vector<PictureEntry> entries(2);
    entries[0].name = "mesajfond";
    entries[0].pattern_width = 1;
    entries[0].pattern_height = 2;
    entries[0].skip_width = 1;
    entries[0].transparent_color = 0xFF00FF;  // written as "clFuchsia"
    // 3 by 2 pixels, so rgb supplies six values.
    entries[0].dib = EncodeDib24(3, 2, rgb);
    entries[1].name = std::string(300, 'x');  // needs a long string
    entries[1].transparent = false;
    entries[1].system_memory = true;
    entries[1].skip_height = -70000;  // needs a 4-byte integer
    entries[1].transparent_color = 0x00123456;
    // A 0 by 0 DIB reads back as a picture that is present but empty, which differs from an item
    // with no picture.
    entries[1].dib = EncodeDib24(0, 0, {});

    const auto archive = ReadPictureArchive(WritePictureArchive(entries), "test.dxg");
    ASSERT_EQ(archive.items.size(), 2u);
    const PictureRecord& a = archive.items[0];
    EXPECT_EQ(a.name, "mesajfond");
    EXPECT_EQ(a.pattern_width, 1);
    EXPECT_EQ(a.pattern_height, 2);
    EXPECT_EQ(a.skip_width, 1);
    // transparent was left at its default on this entry, and it reads back as true.
    EXPECT_TRUE(a.transparent);
    EXPECT_EQ(a.transparent_color, 0xFF00FFu);
    ASSERT_TRUE(a.has_picture);
    EXPECT_EQ(a.picture.width, 3);
    EXPECT_EQ(a.picture.height, 2);
    EXPECT_EQ(a.picture.rgb, rgb);
    const PictureRecord& b = archive.items[1];
    EXPECT_EQ(b.name, entries[1].name);
    EXPECT_FALSE(b.transparent);
    EXPECT_TRUE(b.system_memory);
    EXPECT_EQ(b.skip_height, -70000);
    EXPECT_EQ(b.transparent_color, 0x00123456u);
    EXPECT_TRUE(b.has_picture);
    EXPECT_TRUE(b.picture.Empty());
}

// One looped sound with a playing limit goes through WriteSoundArchive and back.
TEST(ArchiveWriter, SoundArchiveReadsBackItemByItem) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768, 1234};
    std::vector<SoundEntry> entries(1);
    entries[0].name = "infotron";
    entries[0].looped = true;
    entries[0].max_playing_count = 3;
    entries[0].wave = EncodeWavePcm16(22050, 2, samples);

    const auto items = ReadSoundArchive(WriteSoundArchive(entries), "sounds.dxg");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].name, "infotron");
    EXPECT_TRUE(items[0].looped);
    EXPECT_EQ(items[0].max_playing_count, 3);
    // The raw wave bytes are kept alongside the decoded fields and must equal the input byte for
    // byte.
    EXPECT_EQ(items[0].wave_file, entries[0].wave);
    EXPECT_EQ(items[0].wave.sample_rate, 22050);
    EXPECT_EQ(items[0].wave.channels, 2);
    EXPECT_EQ(items[0].wave.samples, samples);
}

}  // namespace
}  // namespace assets
