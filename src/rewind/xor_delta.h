// The difference of two blocks of the same size, kept small: the blocks are XORed word by word (8 bytes), runs of
// equal words become a count, and each differing word keeps only its nonzero bytes behind a mask byte. Applying a
// difference to either block gives the other, so one difference serves both ways.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rewinding {

// The most bytes the difference of two blocks of `bytes` bytes can take.
std::size_t MaxDeltaBytes(std::size_t bytes);

// Writes the difference of a and b (each `bytes` long, a multiple of 8) to out, which has room for
// MaxDeltaBytes(bytes); returns the bytes written.
std::size_t EncodeDelta(const std::uint8_t* a, const std::uint8_t* b, std::size_t bytes, std::uint8_t* out);

// block ^= the difference in delta[0..delta_bytes): turns one of the two blocks it was made from into the other.
void ApplyDelta(std::uint8_t* block, std::size_t bytes, const std::uint8_t* delta, std::size_t delta_bytes);

}  // namespace rewinding
