// The game's random-number generator as an object: seeded explicitly (level start reseeds it from the clock), so
// every random choice of a level follows from its seed.
#pragma once

#include <cstdint>

namespace kit {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // A uniformly distributed whole number 0..n-1; 0 when n <= 0.
    std::int32_t Below(std::int32_t n);
    std::uint32_t Next();
    // Where the sequence stands: two generators with the same state draw the same numbers from here on.
    std::uint64_t State() const { return state_; }

private:
    std::uint64_t state_ = 0;
};

}  // namespace kit
