/*
 * Builds the level-set file bytes from a LevelSetRecord: the header, then a table of
 * kOffsetEntries offset slots written as zeros, then each level's record appended in order. Each
 * level's slot is patched to the byte position where its record starts, so unused slots stay 0.
 * Only what the layout cannot hold is refused here.
 */
#include "level/level_set_writer.h"

#include <stdexcept>
#include <string>

#include "kit/byte_writer.h"
#include "level/level_set.h"

namespace level {

namespace {

void ShortString(kit::ByteWriter& out, const std::string& s, const char* what) {
    if (s.size() > 255) throw std::invalid_argument(std::string(what) + " is longer than 255 bytes");
    out.U8(static_cast<std::uint8_t>(s.size()));
    out.Chars(s);
}

}  // namespace

std::vector<std::uint8_t> WriteLevelSet(const LevelSetRecord& set) {
    if (set.Levels.size() > static_cast<std::size_t>(kMaxLevels))
        throw std::invalid_argument("a level set holds at most 100 levels");
    kit::ByteWriter out;
    out.I32(set.Reserved);
    ShortString(out, set.Title, "the set title");
    out.I32(static_cast<std::int32_t>(set.Levels.size()));
    // Byte position of level 1's slot, just past the reserved integer, the title and the count; a
    // five-byte title gives 4 + 6 + 4 = 14.
    const std::size_t table = out.Data().size();
    for (int k = 1; k <= kOffsetEntries; ++k) out.I32(0);
    for (std::size_t k = 0; k < set.Levels.size(); ++k) {
        const LevelRecord& l = set.Levels[k];
        if (l.Width < 0 || l.Height < 0 ||
            l.Cells.size() != static_cast<std::size_t>(l.Width) * static_cast<std::size_t>(l.Height))
            throw std::invalid_argument("level " + std::to_string(k + 1) + ": the cells do not fill its size");
        // Slot k belongs to level k + 1 and gets the output's current size, which is where this
        // record's first byte goes.
        out.PatchU32(table + 4 * k, static_cast<std::uint32_t>(out.Data().size()));
        ShortString(out, l.TileSetName, "a tile-set name");
        ShortString(out, l.Title, "a level name");
        out.I32(l.StartX);
        out.I32(l.StartY);
        out.I32(l.HeaderValue);
        out.I32(l.Width);
        out.I32(l.Height);
        for (const StoredCell& c : l.Cells) {
            out.I32(c.Code);
            out.U32(c.Spare);
            out.I32(c.Layer);
            out.I32(c.PatternBase);
        }
        out.I32(l.InfotronQuota);
    }
    return out.Take();
}

}  // namespace level
