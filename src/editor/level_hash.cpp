/*
 * Fingerprints a level or a whole set with a 64-bit FNV-1a accumulator. Each integer field goes in
 * as four little-endian bytes, and each string as its 32-bit length followed by its bytes. A set
 * hashes its own fields and its level count, then folds in each level's 64-bit hash in order.
 */
#include "editor/level_hash.h"

#include <string>

namespace editor {

namespace {

class Fnv1a {
public:
    // One FNV-1a step: xor the byte in, then multiply, wrapping modulo 2^64 as unsigned arithmetic
    // does.
    void Byte(std::uint8_t b) { value_ = (value_ ^ b) * 0x100000001b3ULL; }
    void U32(std::uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(v >> shift));
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void U64(std::uint64_t v) {
        U32(static_cast<std::uint32_t>(v));
        U32(static_cast<std::uint32_t>(v >> 32));
    }
    void Text(const std::string& s) {
        // The length goes first so that, e.g., title "ab" with tile set "c" and title "a" with
        // tile set "bc" feed different bytes.
        U32(static_cast<std::uint32_t>(s.size()));
        for (const char c : s) Byte(static_cast<std::uint8_t>(c));
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t HashLevel(const level::LevelRecord& l) {
    Fnv1a h;
    h.I32(l.Width);
    h.I32(l.Height);
    h.I32(l.StartX);
    h.I32(l.StartY);
    h.I32(l.HeaderValue);
    h.I32(l.InfotronQuota);
    h.Text(l.Title);
    h.Text(l.TileSetName);
    for (const level::StoredCell& c : l.Cells) {
        h.I32(c.Code);
        h.U32(c.Spare);
        h.I32(c.Layer);
        h.I32(c.PatternBase);
    }
    return h.Value();
}

std::uint64_t HashLevelSet(const level::LevelSetRecord& set) {
    Fnv1a h;
    h.I32(set.Reserved);
    h.Text(set.Title);
    h.U32(static_cast<std::uint32_t>(set.Levels.size()));
    for (const level::LevelRecord& l : set.Levels) h.U64(HashLevel(l));
    return h.Value();
}

}  // namespace editor
