// Loading a picture archive of about 2 MB (the size of the game's own) and a sound archive of about 2 MB.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/archive_writer.h"
#include "assets/picture_list.h"
#include "assets/wave_list.h"

namespace {

// Nine 320 x 240 pictures of 24 bits: 9 x 230 400 bytes of pixels.
std::vector<std::uint8_t> PictureArchive2MB() {
    std::vector<assets::PictureEntry> entries;
    for (int i = 0; i < 9; ++i) {
        std::vector<std::uint32_t> rgb(320 * 240);
        for (std::size_t p = 0; p < rgb.size(); ++p) rgb[p] = static_cast<std::uint32_t>(p * 2654435761u + i) & 0xFFFFFF;
        assets::PictureEntry s;
        s.name = "picture" + std::to_string(i);
        s.pattern_width = 40;
        s.pattern_height = 40;
        s.dib = assets::EncodeDib24(320, 240, rgb);
        entries.push_back(std::move(s));
    }
    return assets::WritePictureArchive(entries);
}

// Twenty-four one-second mono sounds at 44100 Hz: 24 x 88 200 bytes.
std::vector<std::uint8_t> SoundArchive2MB() {
    std::vector<assets::SoundEntry> entries;
    for (int i = 0; i < 24; ++i) {
        std::vector<std::int16_t> samples(44100);
        for (std::size_t p = 0; p < samples.size(); ++p) samples[p] = static_cast<std::int16_t>((p * 37 + i) & 0x7FFF);
        assets::SoundEntry s;
        s.name = "sound" + std::to_string(i);
        s.wave = assets::EncodeWavePcm16(44100, 1, samples);
        entries.push_back(std::move(s));
    }
    return assets::WriteSoundArchive(entries);
}

// Reading, decoding and converting every picture for the 16-bit surface.
void BM_LoadPictureArchive(benchmark::State& state) {
    const auto bytes = PictureArchive2MB();
    for (auto _ : state) {
        assets::PictureList list;
        list.Prepare();
        list.LoadFromMemory(bytes, "bench.dxg");
        benchmark::DoNotOptimize(list.Items(0).Surface().Pixels().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["archive_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadPictureArchive)->Unit(benchmark::kMillisecond);

void BM_LoadSoundArchive(benchmark::State& state) {
    const auto bytes = SoundArchive2MB();
    for (auto _ : state) {
        assets::WaveList list;
        list.LoadFromMemory(bytes, "bench.dxg");
        benchmark::DoNotOptimize(list.Items(0).Wave().samples.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["archive_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LoadSoundArchive)->Unit(benchmark::kMillisecond);

// One 40 x 40 keyed tile drawn on the 640 x 480 surface, as the play field does hundreds of times a frame.
void BM_DrawKeyedPattern(benchmark::State& state) {
    assets::PictureList list;
    list.Prepare();
    list.LoadFromMemory(PictureArchive2MB(), "bench.dxg");
    const assets::PictureItem& item = list.Items(0);
    kit::Surface screen(kit::kScreenWidth, kit::kScreenHeight);
    int pattern = 0;
    for (auto _ : state) {
        item.Draw(screen, 300, 200, pattern);
        pattern = (pattern + 1) % item.PatternCount();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawKeyedPattern);

}  // namespace
