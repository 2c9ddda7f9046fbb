// The songs: synthesised loops of whole bars whose note tails wrap around to the start, so that a song played
// over and over never gaps or clicks at the seam.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Song {
    std::string file_name;               // a plain name in the program's folder
    std::vector<std::int16_t> samples;   // mono, kSampleRate
};

std::vector<Song> MakeSongs();

}  // namespace assetgen
