#include "kit/random.h"

namespace kit {

void Random::Seed(std::uint64_t seed) {
    // splitmix64 scrambles the seed so that neighbouring seeds (clock readings) give unrelated sequences.
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    state_ = z ^ (z >> 31);
    if (state_ == 0) state_ = 0x2545F4914F6CDD1DULL;
}

std::uint32_t Random::Next() {
    // xorshift64*: small, fast and good enough for a game's choices.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<std::uint32_t>((state_ * 0x2545F4914F6CDD1DULL) >> 32);
}

std::int32_t Random::Below(std::int32_t n) {
    if (n <= 0) return 0;
    // Multiply-shift maps 32 random bits onto 0..n-1 without the bias of a modulo on large n.
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(Next()) * static_cast<std::uint64_t>(n)) >> 32);
}

}  // namespace kit
