// A level set as plain data, exactly what the file holds, with its conversions to and from the file's bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/level_set_reader.h"

namespace levels {

struct LevelData {
    std::string TileSetName;
    std::string Title;
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    std::int32_t HeaderValue = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<level::StoredCell> Cells;  // rows 1..Height of columns 1..Width, row by row
    std::int32_t InfotronQuota = 0;

    level::StoredCell& Cell(int row, int col) {
        return Cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(col - 1)];
    }
    const level::StoredCell& Cell(int row, int col) const {
        return Cells[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(col - 1)];
    }
    friend bool operator==(const LevelData&, const LevelData&) = default;
};

struct LevelSetData {
    std::int32_t Reserved = 0;
    std::string Title;
    std::vector<LevelData> Levels;  // level k at index k - 1
    friend bool operator==(const LevelSetData&, const LevelSetData&) = default;
};

// The file in its standard layout: header, offset table (entries past the last level 0), the records in order.
// Throws std::invalid_argument for data no file can hold (a string over 255 bytes, cells not W x H, more than
// 100 levels); the game's own limits are checked by the reader.
std::vector<std::uint8_t> WriteLevelSet(const LevelSetData& set);

// Every level of the file through the game's own reader; refused files throw level::LevelError.
LevelSetData ReadLevelSetData(std::span<const std::uint8_t> bytes, const std::string& file_name);

}  // namespace levels
