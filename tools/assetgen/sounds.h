// The sound effects of "sounds.dxg", synthesised.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Effect {
    std::string name;
    int max_playing = 0;                 // copies that may play at once; 0 no limit
    std::vector<std::int16_t> samples;   // mono, kSampleRate
};

// The ten effects the game plays by name.
std::vector<Effect> MakeEffects();

}  // namespace assetgen
