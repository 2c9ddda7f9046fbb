// Level start of a 99 x 99 level: the whole loadlevel (file read, record, frame, enemies, phases and shifts),
// with the tile set already loaded and with a switch of tile set each time; and the record read alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/main_form.h"
#include "assets/archive_writer.h"
#include "kit/byte_writer.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "level/level_set_reader.h"
#include "level/tile_code.h"

namespace {

namespace fs = std::filesystem;

// Both levels are kSide by kSide; each record writes rows and columns 1..kSide, which is 9,801
// cells.
constexpr int kSide = 99;

// The stream is a temporary, so it is closed at the end of the statement and the file is complete
// before the fixture's form opens it.
void Write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A tile set of codes 0..81: 40 x 40 pictures, strips of 10 frames for the animated codes.
std::vector<std::uint8_t> TileSet(std::uint32_t tint) {
    std::vector<assets::PictureEntry> items;
    for (int code = 0; code <= level::EatingCircuitLast; ++code) {
        // Animated codes get a 400-pixel strip, which is 10 patterns of the 40-pixel pattern
        // width; code 50 gives 400 / 40 = 10 frames, and code 12 gives one.
        const bool animated = (code >= 49 && code <= 52) || (code >= 65 && code <= 68) || code >= 70;
        const int width = animated ? 400 : 40;
        assets::PictureEntry entry;
        char name[16];
        std::snprintf(name, sizeof name, "t%d", code);
        entry.name = name;
        entry.pattern_width = 40;
        entry.pattern_height = 40;
        // Every pixel is tint plus code, so the two sets differ in colour; for example, tint
        // 0x102030 and code 5 give 0x102035.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * 40, tint + static_cast<std::uint32_t>(code));
        entry.dib = assets::EncodeDib24(width, 40, pixels);
        items.push_back(std::move(entry));
    }
    return assets::WritePictureArchive(items);
}

// Two 99 x 99 levels on different tile sets, full of animated cells, infotrons and 100 enemies.
std::vector<std::uint8_t> LevelSet() {
    kit::ByteWriter out;
    out.I32(0);
    out.U8(0);
    out.I32(2);
    // A table of 1000 zeroed 32-bit slots follows the header, and each record's start is patched
    // into it later.
    const std::size_t table = out.Size();
    for (int k = 0; k < 1000; ++k) out.I32(0);
    for (int k = 0; k < 2; ++k) {
        // Slot k is at table + 4k and receives the offset where record k begins, which is known
        // only once the bytes before it are written.
        out.PatchU32(table + 4 * static_cast<std::size_t>(k), static_cast<std::uint32_t>(out.Size()));
        const std::string tiles = k == 0 ? "a.dxg" : "b.dxg";
        // The tile-set file name is written as a length byte followed by its characters; "a.dxg"
        // gives 5.
        out.U8(static_cast<std::uint8_t>(tiles.size()));
        out.Chars(tiles);
        out.U8(3);
        out.Chars("Big");
        // The last two of these five values are the level's sides.
        for (std::int32_t v : {60, 60, 0, kSide, kSide}) out.I32(v);
        const std::int32_t codes[] = {level::Empty, level::CircuitA, level::Infotron, level::Zapper, level::PortRight,
                                      level::Boulder, level::FanLeft, level::AnimatedDecor};
        int enemies = 0;
        for (int i = 1; i <= kSide; ++i) {
            for (int j = 1; j <= kSide; ++j) {
                // The eight codes repeat along rows and columns, so every level mixes all of them.
                std::int32_t code = codes[(i * 7 + j) % 8];
                // Here i * 99 + j runs through 100..9900 once per cell, and 101 of those values
                // are multiples of 97, so the cap leaves 100 enemies. The first is at (1, 95),
                // since 99 + 95 = 194 = 2 * 97.
                if ((i * kSide + j) % 97 == 0 && enemies < 100) {
                    code = level::EnemyStartA;
                    ++enemies;
                }
                // Each cell is four 32-bit values, with the code first.
                for (std::int32_t v : {code, 0, 100, 0}) out.I32(v);
            }
        }
        out.I32(0);
    }
    return out.Take();
}

class Fixture {
public:
    // The process id in the folder name keeps concurrent benchmark runs from sharing files.
    Fixture() : dir_(fs::temp_directory_path() / ("brambulon-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        Write(dir_ / "Brambulon.lev", LevelSet());
        Write(dir_ / "a.dxg", TileSet(0x102030));
        Write(dir_ / "b.dxg", TileSet(0x302010));
        // Only what level start needs of start-up: the animation table and the level set's index.
        form_ = std::make_unique<app::TMainForm>(display_, clock_, dir_.string() + "/", true);
        form_->TileAnim.Fill(form_->Settings.Speed);
        form_->OpenLevelSet();
    }
    ~Fixture() { fs::remove_all(dir_); }
    app::TMainForm& Form() { return *form_; }
    std::string LevelSetPath() const { return (dir_ / "Brambulon.lev").string(); }

private:
    fs::path dir_;
    kit::VirtualClock clock_{1000};
    kit::HeadlessDisplay display_;
    std::unique_ptr<app::TMainForm> form_;
};

void BM_LevelStart99x99SameTileSet(benchmark::State& state) {
    Fixture f;
    // This untimed load brings in a.dxg, so the timed loads of level 1 reuse it.
    f.Form().loadlevel(1);
    for (auto _ : state) {
        f.Form().loadlevel(1);
        benchmark::DoNotOptimize(f.Form().Play.InfotronsNeeded);
    }
}
BENCHMARK(BM_LevelStart99x99SameTileSet)->Unit(benchmark::kMillisecond);

void BM_LevelStart99x99NewTileSet(benchmark::State& state) {
    Fixture f;
    std::int32_t k = 1;
    for (auto _ : state) {
        f.Form().loadlevel(k);
        // k alternates 1, 2, 1, and so on. Level 1 uses a.dxg and level 2 uses b.dxg, so every
        // timed load switches tile set.
        k = 3 - k;
        benchmark::DoNotOptimize(f.Form().Play.InfotronsNeeded);
    }
}
BENCHMARK(BM_LevelStart99x99NewTileSet)->Unit(benchmark::kMillisecond);

void BM_ReadLevelRecord99x99(benchmark::State& state) {
    Fixture f;
    // The file is read once outside the loop, so only the parse of record 1 is timed.
    const auto bytes = level::ReadLevelSetFile(f.LevelSetPath(), "Brambulon.lev");
    auto lvl = std::make_unique<level::tlevel>();
    for (auto _ : state) {
        level::ReadLevel(bytes, "Brambulon.lev", f.Form().LevelSet, 1, *lvl);
        benchmark::DoNotOptimize(lvl->EnemyCount);
    }
}
BENCHMARK(BM_ReadLevelRecord99x99)->Unit(benchmark::kMicrosecond);

}  // namespace
