// Wave decoding and the wave list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/archive_error.h"
#include "assets/archive_writer.h"
#include "assets/wave.h"
#include "assets/wave_list.h"
#include "kit/byte_writer.h"

namespace assets {
namespace {

// Fields of the 16-byte "fmt " chunk. A block_align of -1 means channels × bits / 8, and
// extra_chunk_first puts an odd-sized LIST chunk and the data chunk ahead of the format chunk.
struct WaveLayout {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 8;
    int block_align = -1;  // -1: the right one
    std::vector<std::uint8_t> data;
    bool extra_chunk_first = false;
};

// The RIFF size is written as 0 at first, then patched once every chunk is in, to the total length
// minus the 8 bytes of "RIFF" and the size field itself.
std::vector<std::uint8_t> MakeWave(const WaveLayout& s) {
    kit::ByteWriter w;
    w.Chars("RIFF");
    w.U32(0);
    w.Chars("WAVE");
    if (s.extra_chunk_first) {
        w.Chars("LIST");
        w.U32(3);  // odd: padded with one byte
        w.Chars("abc");
        w.U8(0);
        w.Chars("data");  // the sound data before the format
        w.U32(static_cast<std::uint32_t>(s.data.size()));
        w.Bytes(s.data);
        if (s.data.size() % 2 != 0) w.U8(0);  // chunks are padded to even sizes
    }
    w.Chars("fmt ");
    w.U32(16);
    w.U16(s.tag);
    w.U16(s.channels);
    w.U32(s.rate);
    // Byte rate: for the defaults, 8000 × 1 × 8 / 8 = 8000.
    w.U32(s.rate * s.channels * s.bits / 8);
    w.U16(static_cast<std::uint16_t>(s.block_align >= 0 ? s.block_align : s.channels * s.bits / 8));
    w.U16(s.bits);
    if (!s.extra_chunk_first) {
        w.Chars("data");
        w.U32(static_cast<std::uint32_t>(s.data.size()));
        w.Bytes(s.data);
    }
    w.PatchU32(4, static_cast<std::uint32_t>(w.Size() - 8));
    return w.Take();
}

TEST(Wave, DecodesPcm8And16MonoAndStereo) {
    WaveLayout mono8;
    mono8.data = {0, 128, 255};
    const DecodedWave a = DecodeWave(MakeWave(mono8));
    EXPECT_EQ(a.sample_rate, 8000);
    EXPECT_EQ(a.channels, 1);
    EXPECT_EQ(a.bits_per_sample, 8);
    // 8-bit PCM is unsigned around 128 and is scaled to 16 bits: 0 → -32768, 128 → 0, and 255 →
    // 127 × 256 = 32512.
    EXPECT_EQ(a.samples, (std::vector<std::int16_t>{-32768, 0, 32512}));

    WaveLayout stereo16;
    stereo16.channels = 2;
    stereo16.bits = 16;
    stereo16.rate = 44100;
    // Little-endian pairs give 1, -1, -32768 and 32767; the ninth byte is not a whole frame and is
    // dropped, which leaves two stereo frames.
    stereo16.data = {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F, 0x55};  // a stray half frame at the end
    stereo16.extra_chunk_first = true;
    const DecodedWave b = DecodeWave(MakeWave(stereo16));
    EXPECT_EQ(b.channels, 2);
    EXPECT_EQ(b.samples, (std::vector<std::int16_t>{1, -1, -32768, 32767}));
    EXPECT_EQ(b.Frames(), 2u);

    const std::vector<std::int16_t> samples(22050, 5);
    // 22050 frames at 22050 Hz make exactly 1000 ms.
    EXPECT_EQ(DecodeWave(EncodeWavePcm16(22050, 1, samples)).LengthMs(), 1000);
}

TEST(Wave, RefusesBrokenFilesWithAWaveError) {
    auto with = [](auto change) {
        WaveLayout s;
        s.data = {1, 2, 3, 4};
        change(s);
        return MakeWave(s);
    };
    // Removing bytes from the end leaves the data chunk claiming 4 bytes while holding fewer.
    auto cut = [](std::vector<std::uint8_t> b, std::size_t n) {
        b.resize(b.size() - n);
        return b;
    };
    const auto good = with([](WaveLayout&) {});
    auto no_chunk = [&](const char* id) {
        auto b = good;
        // Scans from byte 12, past "RIFF", the size and "WAVE", and spoils the first letter of
        // every match so that chunk id is no longer found.
        for (std::size_t i = 12; i + 4 <= b.size(); ++i)
            if (std::string(b.begin() + i, b.begin() + i + 4) == id) b[i] = 'x';
        return b;
    };
    // Every case must fail with an ArchiveError whose message starts with "broken wave file: ";
    // "block alignment" uses 7 where one 8-bit channel needs 1.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"not RIFF", [&] { auto b = good; b[0] = 'X'; return b; }()},
        {"not WAVE", [&] { auto b = good; b[8] = 'X'; return b; }()},
        {"no format", no_chunk("fmt ")},
        {"no data", no_chunk("data")},
        {"not PCM", with([](WaveLayout& s) { s.tag = 2; })},
        {"three channels", with([](WaveLayout& s) { s.channels = 3; })},
        {"24 bits", with([](WaveLayout& s) { s.bits = 24; })},
        {"rate 0", with([](WaveLayout& s) { s.rate = 0; })},
        {"block alignment", with([](WaveLayout& s) { s.block_align = 7; })},
        {"data cut short", cut(good, 2)},
    };
    for (const auto& [what, bytes] : cases) {
        try {
            DecodeWave(bytes);
            ADD_FAILURE() << what << ": decoded";
        } catch (const ArchiveError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with("broken wave file: ")) << what << ": " << e.what();
        }
    }
}

// Logs "+", the index and the name for each wave prepared, and "-" for each release, so the order
// of the calls can be checked.
class RecordingDevice : public WaveDevice {
public:
    void PrepareWave(int index, const WaveItem& item) override {
        log += "+" + std::to_string(index) + item.Name();
    }
    void ReleaseWaves() override { log += "-"; }
    std::string log;
};

// Every entry holds four zero samples of 16-bit mono at 11025 Hz; only the names differ.
std::vector<std::uint8_t> SoundArchive(const std::vector<std::string>& names) {
    std::vector<SoundEntry> entries;
    for (const auto& name : names) {
        SoundEntry s;
        s.name = name;
        s.wave = EncodeWavePcm16(11025, 1, std::vector<std::int16_t>(4));
        entries.push_back(s);
    }
    return WriteSoundArchive(entries);
}

TEST(WaveList, FindsByNameWithoutRegardToCase) {
    WaveList list;
    list.LoadFromMemory(SoundArchive({"infotron", "boom"}), "sounds.dxg");
    // Lookup ignores case, and a missing name throws ArchiveError with the name quoted.
    EXPECT_EQ(list.Find("BOOM").Name(), "boom");
    EXPECT_EQ(list.Items(0).Name(), "infotron");
    try {
        list.Find("zap");
        ADD_FAILURE();
    } catch (const ArchiveError& e) {
        EXPECT_STREQ(e.what(), "Wave 'zap' not found");
    }
}

TEST(WaveList, PreparesItsItemsForTheDeviceNowAndAfterEveryLoad) {
    RecordingDevice device;
    WaveList list;
    list.LoadFromMemory(SoundArchive({"a"}), "sounds.dxg");
    EXPECT_EQ(device.log, "");
    list.Prepare(device);
    EXPECT_EQ(device.log, "+0a");
    list.LoadFromMemory(SoundArchive({"b", "c"}), "sounds.dxg");
    // Loading into a prepared list releases the old waves once, then prepares each new one by
    // index, giving "-+0b+1c".
    EXPECT_EQ(device.log, "+0a-+0b+1c");
    EXPECT_THROW(list.LoadFromMemory(std::vector<std::uint8_t>{0xFF}, "sounds.dxg"), ArchiveError);
    // A failed load still releases, prepares nothing and leaves no items.
    EXPECT_EQ(device.log, "+0a-+0b+1c-");
    EXPECT_EQ(list.Count(), 0);
    list.Unprepare();
    // Unprepare clears the prepared state.
    EXPECT_FALSE(list.Prepared());
}

}  // namespace
}  // namespace assets
