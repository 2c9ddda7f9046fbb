/*
 * Writes the XOR difference of two equal-size blocks as pairs of run counts, each count a base-128
 * number, and applies it by XORing the stored bytes back into a block. EncodeDelta scans both
 * blocks once. ApplyDelta reads the same pairs in the same order, stepping over equal words and
 * XORing each differing word's kept bytes into place.
 */
#include "rewind/xor_delta.h"

#include <cassert>
#include <cstring>

namespace rewinding {

namespace {

// memcpy lets the 8 bytes sit at any alignment in the block.
std::uint64_t Word(const std::uint8_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Seven bits per byte, lowest first, with the high bit set while more bytes follow: 300 becomes
// 0xAC, 0x02.
std::uint8_t* PutCount(std::uint8_t* out, std::size_t n) {
    while (n >= 0x80) {
        *out++ = static_cast<std::uint8_t>(n | 0x80);
        n >>= 7;
    }
    *out++ = static_cast<std::uint8_t>(n);
    return out;
}

// Reads the form PutCount writes: 0xAC, 0x02 gives 44 + (2 << 7) = 300.
const std::uint8_t* GetCount(const std::uint8_t* in, std::size_t* n) {
    std::size_t v = 0;
    for (unsigned shift = 0;; shift += 7) {
        const std::uint8_t b = *in++;
        v |= static_cast<std::size_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    *n = v;
    return in;
}

}  // namespace

std::size_t MaxDeltaBytes(std::size_t bytes) {
    // Worst case: every other word differs, each run of one costing two counts of one byte, a mask and 8 bytes.
    return bytes / 8 * 11 + 16;
}

// The layout: pairs of runs, (count of equal words, count of differing words, then per differing word a mask of
// its nonzero bytes and those bytes).
std::size_t EncodeDelta(const std::uint8_t* a, const std::uint8_t* b, std::size_t bytes, std::uint8_t* out) {
    assert(bytes % 8 == 0);
    const std::size_t words = bytes / 8;
    std::uint8_t* at = out;
    std::size_t i = 0;
    while (i < words) {
        const std::size_t same_from = i;
        while (i < words && Word(a + 8 * i) == Word(b + 8 * i)) ++i;
        // A trailing run of equal words writes nothing: ApplyDelta stops at the delta's end and
        // leaves those words as they are.
        if (i == words) break;
        const std::size_t diff_from = i;
        while (i < words && Word(a + 8 * i) != Word(b + 8 * i)) ++i;
        at = PutCount(at, diff_from - same_from);
        at = PutCount(at, i - diff_from);
        for (std::size_t k = diff_from; k < i; ++k) {
            const std::uint64_t x = Word(a + 8 * k) ^ Word(b + 8 * k);
            // The mask slot is reserved before its bytes are known; bit n set means byte n of the
            // XOR follows.
            std::uint8_t* mask = at++;
            *mask = 0;
            for (unsigned byte = 0; byte < 8; ++byte) {
                const auto v = static_cast<std::uint8_t>(x >> (8 * byte));
                if (v == 0) continue;
                *mask = static_cast<std::uint8_t>(*mask | 1U << byte);
                *at++ = v;
            }
        }
    }
    return static_cast<std::size_t>(at - out);
}

void ApplyDelta(std::uint8_t* block, std::size_t bytes, const std::uint8_t* delta, std::size_t delta_bytes) {
    const std::uint8_t* in = delta;
    const std::uint8_t* end = delta + delta_bytes;
    std::uint8_t* at = block;
    while (in < end) {
        std::size_t same = 0, diff = 0;
        in = GetCount(in, &same);
        in = GetCount(in, &diff);
        // Equal words need no change, since XOR with zero leaves them as they are.
        at += 8 * same;
        assert(at + 8 * diff <= block + bytes);
        for (std::size_t k = 0; k < diff; ++k, at += 8) {
            const std::uint8_t mask = *in++;
            for (unsigned byte = 0; byte < 8; ++byte)
                if (mask & (1U << byte)) at[byte] = static_cast<std::uint8_t>(at[byte] ^ *in++);
        }
    }
    (void)bytes;
}

}  // namespace rewinding
