// Feeds one input to the level-set reader as a whole level-set file: the index, then every level it lists read
// into the level object and prepared against a small tile set. Refusing the input with a LevelError is the
// expected outcome for most inputs; anything else (a crash, a sanitizer report, another exception) is a find.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <vector>

#include "assets/archive_writer.h"
#include "assets/picture_list.h"
#include "kit/random.h"
#include "level/level_error.h"
#include "level/level_set_reader.h"
#include "level/level_start.h"
#include "level/tile_anim.h"

namespace {

// One 2 x 2 picture for each code 0..81, as a real tile set has.
const assets::PictureList& Tiles() {
    static const assets::PictureList tiles = [] {
        std::vector<assets::PictureEntry> items;
        const std::uint32_t pixels[4] = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
        for (int code = 0; code <= 81; ++code) {
            assets::PictureEntry entry;
            char name[16];
            std::snprintf(name, sizeof name, "t%d", code);
            entry.name = name;
            entry.dib = assets::EncodeDib24(2, 2, pixels);
            items.push_back(std::move(entry));
        }
        assets::PictureList list;
        list.LoadFromMemory(assets::WritePictureArchive(items), "tiles.dxg");
        return list;
    }();
    return tiles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto level = std::make_unique<level::tlevel>();
    static const level::TileAnimTable anim = [] {
        level::TileAnimTable table;
        table.Fill(300);
        return table;
    }();
    const std::span<const std::uint8_t> bytes(data, size);
    level::Tlevels set;
    level::LevelNames names;
    try {
        level::ReadLevelIndex(bytes, "fuzz.lev", set, names);
    } catch (const level::LevelError&) {
        return 0;
    }
    kit::Random random(size);
    for (std::int32_t k = 0; k <= set.Count + 1; ++k) {
        try {
            level::ReadLevel(bytes, "fuzz.lev", set, k, *level);
            level::PrepareCells(*level, anim, random, Tiles(), "fuzz.lev", k);
        } catch (const level::LevelError&) {
        }
    }
    return 0;
}
