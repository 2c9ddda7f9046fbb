/*
 * Turns a level-set file's bytes into records and into the play grid. ReadLevelSetFile loads the
 * file whole, ReadLevelIndex reads the header, offset table and level names, ParseLevelRecord
 * seeks to one level's offset and reads its record, and ReadLevelSet runs the index and then every
 * record. Every read goes through the local FieldReader, whose short-read handler and Fail raise
 * LevelError naming the file and the level (0 for the set as a whole).
 */
#include "level/level_set_reader.h"

#include <array>

#include "kit/field_reader.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "level/level_error.h"
#include "level/level_start.h"

namespace level {

namespace {

// A stored cell is four 32-bit integers: Code, Spare, Layer and PatternBase.
constexpr std::size_t kCellBytes = 16;

// The file's fields, read with checks that name the file, the level and the field when the bytes run out.
class FieldReader {
public:
    // The short-read handler calls Fail, which throws, so a field running past the end becomes a
    // LevelError naming the field, its offset and the bytes left.
    FieldReader(std::span<const std::uint8_t> bytes, const std::string& file_name, std::int32_t level)
        : fields_(bytes,
                  [this](const kit::ShortRead& s) {
                      Fail("the file ends inside " + std::string(s.field) + " (" + std::to_string(s.needed) +
                           " bytes needed at offset " + std::to_string(s.offset) + ", " +
                           std::to_string(s.remaining) + " left)");
                  }),
          file_(file_name),
          level_(level) {}
    // Copying is deleted because the handler captures this; a copy would report through the
    // original's file_ and level_.
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    [[noreturn]] void Fail(const std::string& detail) const { throw LevelError(file_, level_, detail); }

    std::int32_t Int(const char* field) { return fields_.I32(field); }
    std::string ShortString(const char* field) { return std::string(fields_.ShortString(field)); }
    // W x H cells: a file that ends inside them is refused before any is kept.
    std::vector<StoredCell> Cells(std::size_t count) {
        // Skipping the whole block first makes a short file fail before the vector is sized, so no
        // cells are allocated that the file cannot back; the cursor then returns and reads them.
        const std::size_t at = fields_.Position();
        fields_.Skip(count * kCellBytes, "the cells");
        fields_.Seek(at);
        std::vector<StoredCell> cells(count);
        for (StoredCell& cell : cells)
            cell = StoredCell{fields_.I32(), fields_.U32(), fields_.I32(), fields_.I32()};
        return cells;
    }
    // Offsets come from the file as signed integers; both ends are checked here.
    void SeekTo(std::int32_t offset) {
        // Example: in a 500-byte file, offset -4 and offset 500 both fail here.
        if (offset < 0) Fail("its record offset " + std::to_string(offset) + " lies before the start of the file");
        if (static_cast<std::size_t>(offset) >= fields_.Size())
            Fail("its record offset " + std::to_string(offset) + " lies past the end of the file (" +
                 std::to_string(fields_.Size()) + " bytes)");
        fields_.Seek(static_cast<std::size_t>(offset));
    }

private:
    kit::FieldReader fields_;
    const std::string& file_;
    std::int32_t level_;
};

void CheckSide(const FieldReader& in, const char* what, std::int32_t value) {
    // Zero passes, giving a level with no cells.
    if (value < 0) in.Fail(std::string(what) + " " + std::to_string(value) + " is negative");
    if (value > kMaxSide)
        in.Fail(std::string(what) + " " + std::to_string(value) + " is more than " + std::to_string(kMaxSide));
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

std::vector<std::uint8_t> ReadLevelSetFile(const std::string& path, const std::string& file_name) {
    try {
        return kit::ReadWholeFile(path, kMaxLevelSetBytes);
    } catch (const kit::FileError& e) {
        // Each file failure becomes a LevelError on the set as a whole (level 0); any kind other
        // than open or too-large reads as unreadable.
        switch (e.Type()) {
        case kit::FileError::Kind::kOpen: throw LevelError(file_name, 0, "cannot be opened (" + path + ")");
        case kit::FileError::Kind::kTooLarge:
            throw LevelError(file_name, 0,
                             "is " + std::to_string(e.Size()) + " bytes; a level set is at most " +
                                 std::to_string(kMaxLevelSetBytes) + " bytes");
        default: throw LevelError(file_name, 0, "cannot be read (" + path + ")");
        }
    }
}

void ReadLevelIndex(std::span<const std::uint8_t> bytes, const std::string& file_name, Tlevels& set,
                    LevelNames& names) {
    FieldReader in(bytes, file_name, 0);
    // Everything is read into locals, so a failure part way leaves the caller's set and names
    // untouched.
    Tlevels read;
    read.Reserved = in.Int("the header's reserved integer");
    read.Title = in.ShortString("the set title");
    read.Count = in.Int("the level count");
    if (read.Count < 0) in.Fail("level count " + std::to_string(read.Count) + " is negative");
    if (read.Count > kMaxLevels)
        in.Fail("holds " + std::to_string(read.Count) + " levels; a level set holds at most " +
                std::to_string(kMaxLevels));
    // All 1000 entries are read whatever the count, so a file shorter than the full table fails
    // even with few levels.
    for (int k = 1; k <= kOffsetEntries; ++k) read.Offsets[k] = in.Int("the level offset table");

    std::array<std::string, kMaxLevels> read_names;
    for (std::int32_t k = 1; k <= read.Count; ++k) {
        // A reader per level makes errors name level k; the tile-set name is read only to step
        // past it to the title.
        FieldReader record(bytes, file_name, k);
        record.SeekTo(read.Offsets[k]);
        record.ShortString("the tile-set name");
        read_names[static_cast<std::size_t>(k - 1)] = record.ShortString("the level name");
    }

    set = std::move(read);
    // Entries beyond Count keep whatever the caller's table held.
    for (std::int32_t k = 1; k <= set.Count; ++k) names[k] = std::move(read_names[static_cast<std::size_t>(k - 1)]);
}

LevelRecord ParseLevelRecord(std::span<const std::uint8_t> bytes, const std::string& file_name, const Tlevels& set,
                             std::int32_t k) {
    if (k < 1 || k > set.Count)
        throw LevelError(file_name, 0,
                         "there is no level " + std::to_string(k) + "; the set holds " + std::to_string(set.Count));
    FieldReader in(bytes, file_name, k);
    in.SeekTo(set.Offsets[k]);
    LevelRecord r;
    r.TileSetName = in.ShortString("the tile-set name");
    // An empty name is let through; any other must pass IsPlainFileName, so it cannot carry a
    // path.
    if (!r.TileSetName.empty() && !IsPlainFileName(r.TileSetName))
        in.Fail("tile-set name " + Quoted(r.TileSetName) + " is not a plain file name");
    r.Title = in.ShortString("the level name");
    r.StartX = in.Int("the start x");
    r.StartY = in.Int("the start y");
    r.HeaderValue = in.Int("the reserved integer");
    r.Width = in.Int("the width");
    CheckSide(in, "width", r.Width);
    r.Height = in.Int("the height");
    CheckSide(in, "height", r.Height);
    // CheckSide has held both sides to 99, so the product is at most 9801.
    r.Cells = in.Cells(static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(r.Height));
    r.InfotronQuota = in.Int("the infotrons needed");

    // Unlike CheckLevel's TooManyEnemies, this refuses the level outright: tlevel's EnemyTurn has
    // room for only 100 enemies.
    int markers = 0;
    for (const StoredCell& cell : r.Cells)
        if (cell.Code == EnemyStartA || cell.Code == EnemyStartB) ++markers;
    if (markers > kMaxEnemies)
        in.Fail("holds " + std::to_string(markers) + " enemy markers; a level holds at most " +
                std::to_string(kMaxEnemies));
    return r;
}

LevelSetRecord ReadLevelSet(std::span<const std::uint8_t> bytes, const std::string& file_name) {
    Tlevels header;
    LevelNames names;
    ReadLevelIndex(bytes, file_name, header, names);
    LevelSetRecord set;
    set.Reserved = header.Reserved;
    set.Title = header.Title;
    for (std::int32_t k = 1; k <= header.Count; ++k)
        set.Levels.push_back(ParseLevelRecord(bytes, file_name, header, k));
    return set;
}

void ReadLevel(std::span<const std::uint8_t> bytes, const std::string& file_name, const Tlevels& set, std::int32_t k,
               tlevel& level) {
    ReadLevel(ParseLevelRecord(bytes, file_name, set, k), level);
}

void ReadLevel(const LevelRecord& r, tlevel& level) {
    ResetGrid(level);
    level.TileSetName = r.TileSetName;
    level.Title = r.Title;
    level.StartX = r.StartX;
    level.StartY = r.StartY;
    level.HeaderValue = r.HeaderValue;
    level.Width = r.Width;
    level.Height = r.Height;
    // Stored row i, column j lands on grid cell (i, j), leaving row and column 0 and Height + 1,
    // Width + 1 for BuildFrame, which runs only after every cell is copied.
    for (int i = 1; i <= r.Height; ++i) {
        for (int j = 1; j <= r.Width; ++j) {
            const StoredCell& stored = r.Cell(i, j);
            LevelCell& cell = level.CellAt(i, j);
            cell.Code = stored.Code;
            cell.Spare = stored.Spare;
            cell.Layer = stored.Layer;
            cell.PatternBase = stored.PatternBase;
        }
    }
    level.InfotronQuota = r.InfotronQuota;
    BuildFrame(level);
    PlaceEnemies(level);
}

bool IsPlainFileName(std::string_view name) {
    // Example: "tiles.dat" passes; "", ".", "..", "a/b", "c:x" and names with a control byte fail,
    // while bytes 0x80 and up are allowed.
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

}  // namespace level
