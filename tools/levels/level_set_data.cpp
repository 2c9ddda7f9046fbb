/*
 * Converts a LevelSetData to the level-set file's bytes and back. WriteLevelSet writes the header
 * (reserved value, title, level count), then kOffsetEntries zeroed 32-bit slots, then each level's
 * record, patching that level's slot with the position where its record starts. ReadLevelSetData
 * goes through the game's reader: ReadLevelIndex gives the header, ParseLevelRecord gives each
 * level, and the cells are copied row by row into the flat vector.
 */
#include "levels/level_set_data.h"

#include <stdexcept>

#include "kit/byte_writer.h"

namespace levels {

namespace {

// A single length byte comes first, and 255 is the most it can hold, so a longer string throws
// instead of being cut short.
void ShortString(kit::ByteWriter& out, const std::string& s, const char* what) {
    if (s.size() > 255) throw std::invalid_argument(std::string(what) + " is longer than 255 bytes");
    out.U8(static_cast<std::uint8_t>(s.size()));
    out.Chars(s);
}

}  // namespace

std::vector<std::uint8_t> WriteLevelSet(const LevelSetData& set) {
    if (set.Levels.size() > static_cast<std::size_t>(level::kMaxLevels))
        throw std::invalid_argument("a level set holds at most 100 levels");
    kit::ByteWriter out;
    out.I32(set.Reserved);
    ShortString(out, set.Title, "the set title");
    out.I32(static_cast<std::int32_t>(set.Levels.size()));
    // Where the offset table starts. Slot k is patched later at table + 4 * k, once record k's
    // position is known.
    const std::size_t table = out.Data().size();
    for (int k = 1; k <= level::kOffsetEntries; ++k) out.I32(0);
    for (std::size_t k = 0; k < set.Levels.size(); ++k) {
        const LevelData& l = set.Levels[k];
        // Negative sizes are refused first so the size_t casts cannot wrap to huge values.
        if (l.Width < 0 || l.Height < 0 ||
            l.Cells.size() != static_cast<std::size_t>(l.Width) * static_cast<std::size_t>(l.Height))
            throw std::invalid_argument("level " + std::to_string(k + 1) + ": the cells do not fill its size");
        out.PatchU32(table + 4 * k, static_cast<std::uint32_t>(out.Data().size()));
        ShortString(out, l.TileSetName, "a tile-set name");
        ShortString(out, l.Title, "a level name");
        out.I32(l.StartX);
        out.I32(l.StartY);
        out.I32(l.HeaderValue);
        out.I32(l.Width);
        out.I32(l.Height);
        for (const level::StoredCell& c : l.Cells) {
            out.I32(c.Code);
            out.U32(c.Spare);
            out.I32(c.Layer);
            out.I32(c.PatternBase);
        }
        out.I32(l.InfotronQuota);
    }
    return out.Take();
}

LevelSetData ReadLevelSetData(std::span<const std::uint8_t> bytes, const std::string& file_name) {
    level::Tlevels header;
    level::LevelNames names;
    level::ReadLevelIndex(bytes, file_name, header, names);
    LevelSetData set;
    set.Reserved = header.Reserved;
    set.Title = header.Title;
    for (std::int32_t k = 1; k <= header.Count; ++k) {
        const level::LevelRecord r = level::ParseLevelRecord(bytes, file_name, header, k);
        LevelData l;
        l.TileSetName = r.TileSetName;
        l.Title = r.Title;
        l.StartX = r.StartX;
        l.StartY = r.StartY;
        l.HeaderValue = r.HeaderValue;
        l.Width = r.Width;
        l.Height = r.Height;
        l.Cells.reserve(static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(r.Height));
        // Row-major order, row 1 first, matches the Cell(row, col) indexing of LevelData.
        for (int i = 1; i <= r.Height; ++i)
            for (int j = 1; j <= r.Width; ++j) l.Cells.push_back(r.Cell(i, j));
        l.InfotronQuota = r.InfotronQuota;
        set.Levels.push_back(std::move(l));
    }
    return set;
}

}  // namespace levels
