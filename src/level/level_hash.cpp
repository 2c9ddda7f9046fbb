/*
 * Folds a level record, or a whole set, into one 64-bit FNV-1a value. Fnv1a takes bytes one at a
 * time, and its wider writers break integers into little-endian bytes and put each string's length
 * before its bytes, so LevelHash and LevelSetHash only list fields in a fixed order. A set folds
 * in each level's hash as two 32-bit halves, low half first.
 */
#include "level/level_hash.h"

#include <cstdio>

namespace level {

namespace {

class Fnv1a {
public:
    void Byte(std::uint8_t b) {
        hash_ ^= b;
        // Each byte is XORed in before the multiply; the multiply wraps modulo 2^64.
        hash_ *= 0x100000001b3ULL;
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Text(const std::string& s) {
        // The length goes first so that "ab" then "c" hashes differently from "a" then "bc" across
        // two neighbouring strings.
        U32(static_cast<std::uint32_t>(s.size()));
        for (const char c : s) Byte(static_cast<std::uint8_t>(c));
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t LevelHash(const LevelRecord& r) {
    Fnv1a h;
    h.Text(r.TileSetName);
    h.Text(r.Title);
    h.I32(r.StartX);
    h.I32(r.StartY);
    h.I32(r.HeaderValue);
    h.I32(r.Width);
    h.I32(r.Height);
    // The cell count goes in before the cells, so cells cannot shift into the quota that follows
    // them.
    h.U32(static_cast<std::uint32_t>(r.Cells.size()));
    for (const StoredCell& c : r.Cells) {
        h.I32(c.Code);
        h.U32(c.Spare);
        h.I32(c.Layer);
        h.I32(c.PatternBase);
    }
    h.I32(r.InfotronQuota);
    return h.Value();
}

std::uint64_t LevelSetHash(const LevelSetRecord& set) {
    Fnv1a h;
    h.I32(set.Reserved);
    h.Text(set.Title);
    h.U32(static_cast<std::uint32_t>(set.Levels.size()));
    for (const LevelRecord& l : set.Levels) {
        const std::uint64_t v = LevelHash(l);
        h.U32(static_cast<std::uint32_t>(v));
        h.U32(static_cast<std::uint32_t>(v >> 32));
    }
    return h.Value();
}

std::string LevelHashText(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace level
