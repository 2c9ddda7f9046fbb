// Small level sets and tile sets built in memory for the level tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/archive_writer.h"
#include "kit/byte_writer.h"
#include "level/level_record.h"
#include "level/level_set_reader.h"
#include "level/level_set_writer.h"
#include "level/tile_code.h"

namespace level_testing {

// A w x h level, or one drawn as text, one string per row, with the map legend of the level sources ('@': the
// player's start on an Empty cell; otherwise the start is the centre of cell (1, 1)).
level::LevelRecord Level(std::int32_t w, std::int32_t h, std::int32_t fill = level::Empty);
level::LevelRecord LevelFromRows(const std::vector<std::string>& rows, const std::string& tile_set = "tiles.dxg");

inline level::LevelSetRecord Set(std::vector<level::LevelRecord> levels) {
    level::LevelSetRecord set;
    set.Title = "Test set";
    set.Levels = std::move(levels);
    return set;
}

inline std::vector<std::uint8_t> Bytes(const level::LevelSetRecord& set) { return level::WriteLevelSet(set); }

// The header of a hand-made file: reserved 0, a title, count, and the given offsets (the rest of the 1000 zero).
std::vector<std::uint8_t> Header(std::int32_t count, const std::vector<std::int32_t>& offsets);

// A record as the file holds it, cells all Empty on layer 100.
std::vector<std::uint8_t> Record(const std::string& tile_set, const std::string& name, std::int32_t w, std::int32_t h,
                                 std::int32_t quota = 0);

// A tile set with a small picture for codes 0..last (skip values 0), and optionally special items.
struct TileEntry {
    std::int32_t code;
    int width, height;
    std::int32_t skip_width, skip_height;
};
std::vector<std::uint8_t> TileSet(std::int32_t last, const std::vector<TileEntry>& special = {});

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace level_testing
