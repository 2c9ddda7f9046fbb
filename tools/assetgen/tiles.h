// The tile sets: item k is the picture of tile code k (item 0 the play-field backdrop).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"

namespace assetgen {

// The look of one tile set. Things the player must always recognise (infotrons, boulders, explosives, enemies,
// ports, the exit) keep one look in every set; the backdrop, the walls, the frame and the circuit boards change.
struct TileTheme {
    std::string archive;  // file name of the set
    std::uint64_t seed;
    std::uint32_t back_top, back_bottom, back_trace;
    std::uint32_t frame;        // border of the level
    std::uint32_t solid;        // walls that nothing breaks
    std::uint32_t solid_trim;
    std::uint32_t brick;        // walls a blast breaks
    std::uint32_t mortar;
    std::uint32_t soft;         // soft ground
    std::uint32_t circuit[3];   // boards A (green), B (teal), C (amber)
    bool hex_boards;            // boards drawn with hexagonal cells instead of straight traces
};

const TileTheme& ComputerTheme();  // "computer.dxg": the machine's blue-black insides, steel walls
const TileTheme& ReactorTheme();   // "reactor.dxg": the reactor's deep red dark, copper walls, concrete

// Every item of a tile set, item k at index k, for codes 0..81.
std::vector<Picture> MakeTileSet(const TileTheme& theme);

}  // namespace assetgen
