/*
 * Tests reading level set files. ReadLevelIndex parses the header and takes each level's name from
 * its record. ReadLevel then decodes one record into a tlevel and builds a frame of codes around
 * the field. Inputs are either writer-made bytes (Bytes of a Set) or Header and Record bytes
 * joined by hand at chosen offsets. Each refusal is checked by the start of its LevelError message
 * and by the target being left untouched. ReadLevelSetFile's open and size checks and
 * IsPlainFileName are covered too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "level/level_error.h"
#include "level/level_set_reader.h"
#include "level_set_fixtures.h"

namespace {

using level_testing::Bytes;
using level_testing::Header;
using level_testing::Level;
using level_testing::LevelFromRows;
using level_testing::Record;
using level_testing::Set;

// Every expected error message begins with this name.
constexpr const char* kFile = "Test.lev";

// Appends b to a copy of a, so records can be placed right after a header at known offsets.
std::vector<std::uint8_t> Join(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The message of the LevelError that `read` throws, or "" if it throws none.
template <typename Fn>
std::string ErrorOf(Fn read) {
    // Only LevelError is caught. Any other exception escapes and fails the test, and "" means
    // nothing was thrown.
    try {
        read();
    } catch (const level::LevelError& e) {
        return e.what();
    }
    return "";
}

// Holds the set header and the names table together, since ReadLevelIndex fills both.
struct Index {
    level::Tlevels set;
    level::LevelNames names;
};

TEST(LevelIndex, ReadsTheHeaderAndTheNamesOfLevels1ToC) {
    // The third level is 0 x 0, yet it still has a record with a readable name.
    auto data = Set({Level(3, 2), Level(1, 1), Level(0, 0)});
    data.Reserved = -7;
    data.Levels[0].Title = "First";
    data.Levels[1].Title = "";  // names may be empty
    data.Levels[2].Title = "Third";
    Index index;
    // Pre-filling with "old" shows that only names 1..Count are written; names[4] keeps its old
    // value.
    index.names.Fill("old");
    level::ReadLevelIndex(Bytes(data), kFile, index.set, index.names);
    EXPECT_EQ(index.set.Reserved, -7);
    EXPECT_EQ(index.set.Title, "Test set");
    EXPECT_EQ(index.set.Count, 3);
    // The first record follows the header: 4 reserved + 1 length byte + 8 for "Test set" + 4 count
    // + 1000 offsets of 4 bytes.
    EXPECT_EQ(index.set.Offsets[1], 4 + 1 + 8 + 4 + 4000);
    EXPECT_EQ(index.names[1], "First");
    EXPECT_EQ(index.names[2], "");
    EXPECT_EQ(index.names[3], "Third");
    EXPECT_EQ(index.names[4], "old");
}

TEST(LevelIndex, CountZeroReadsNothingMoreAndKeepsTheNames) {
    Index index;
    index.names.Fill("kept");
    level::ReadLevelIndex(Header(0, {}), kFile, index.set, index.names);
    EXPECT_EQ(index.set.Count, 0);
    EXPECT_EQ(index.names[1], "kept");
    // With count 0 the header holds no levels, so asking for level 1 must throw.
    EXPECT_NE(ErrorOf([&] { level::ReadLevel(Header(0, {}), kFile, index.set, 1, *std::make_unique<level::tlevel>()); }),
              "");
}

TEST(LevelIndex, OffsetsMayBeUnorderedAndShared) {
    // Level 1's record lies after level 2's; levels 2 and 3 share one record.
    const auto header_size = static_cast<std::int32_t>(Header(0, {}).size());
    const auto a = Record("tiles.dxg", "Alpha", 2, 1), b = Record("tiles.dxg", "Beta", 1, 1);
    const std::int32_t b_at = header_size, a_at = header_size + static_cast<std::int32_t>(b.size());
    // The file holds the header, then b at header_size, then a. The table maps level 1 to a, and
    // levels 2 and 3 both to b.
    const auto bytes = Join(Join(Header(3, {a_at, b_at, b_at}), b), a);
    Index index;
    level::ReadLevelIndex(bytes, kFile, index.set, index.names);
    EXPECT_EQ(index.names[1], "Alpha");
    EXPECT_EQ(index.names[2], "Beta");
    EXPECT_EQ(index.names[3], "Beta");
    auto level = std::make_unique<level::tlevel>();
    level::ReadLevel(bytes, kFile, index.set, 1, *level);
    EXPECT_EQ(level->Width, 2);
    // Reading a second level into the same tlevel replaces width 2 with 1.
    level::ReadLevel(bytes, kFile, index.set, 3, *level);
    EXPECT_EQ(level->Title, "Beta");
    EXPECT_EQ(level->Width, 1);
}

TEST(LevelIndex, RefusesBadFilesNamingTheFileTheLevelAndTheFault) {
    const auto header_size = static_cast<std::int32_t>(Header(0, {}).size());
    // Claims a record at header_size, but the file ends exactly there.
    const auto header_only = Header(1, {header_size});
    const auto full_header = Header(0, {});
    // One byte short, so the last offset cannot be read.
    const std::vector<std::uint8_t> short_table(full_header.begin(), full_header.end() - 1);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string message;
    };
    // Messages are prefixes. "name past the end" has a length byte 9 with only 'a' after it, one
    // byte past header_size. "second level bad" has a valid level 1, while level 2 points at 1 <<
    // 30.
    const Case cases[] = {
        {"empty file", {}, "Test.lev: the file ends inside the header's reserved integer"},
        {"short table", short_table,
         "Test.lev: the file ends inside the level offset table"},
        {"101 levels", Header(101, {}), "Test.lev: holds 101 levels; a level set holds at most 100"},
        {"negative count", Header(-1, {}), "Test.lev: level count -1 is negative"},
        {"offset past the end", Header(1, {header_size}),
         "Test.lev: level 1: its record offset " + std::to_string(header_size) + " lies past the end of the file"},
        {"negative offset", Header(1, {-4}), "Test.lev: level 1: its record offset -4 lies before the start"},
        {"name past the end", Join(header_only, {9, 'a'}),
         "Test.lev: level 1: the file ends inside the tile-set name (9 bytes needed at offset " +
             std::to_string(header_size + 1) + ", 1 left)"},
        {"second level bad", Join(Join(Header(2, {header_size, 1 << 30}), Record("t", "n", 0, 0)), {}),
         "Test.lev: level 2: its record offset 1073741824 lies past the end"},
    };
    for (const Case& c : cases) {
        Index index;
        index.names.Fill("kept");
        const std::string message = ErrorOf([&] { level::ReadLevelIndex(c.bytes, kFile, index.set, index.names); });
        // rfind(prefix, 0) == 0 holds exactly when the message starts with the expected text.
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
        // A refused file changes nothing.
        EXPECT_EQ(index.set.Count, 0) << c.what;
        EXPECT_EQ(index.names[1], "kept") << c.what;
    }
}

class ReadLevelTest : public ::testing::Test {
protected:
    // Writes the set, indexes it, then reads level k into the shared level_. Later reads see what
    // earlier ones left behind.
    void Read(const level::LevelSetRecord& data, std::int32_t k) {
        bytes_ = Bytes(data);
        level::ReadLevelIndex(bytes_, kFile, index_.set, index_.names);
        level::ReadLevel(bytes_, kFile, index_.set, k, *level_);
    }
    // Both steps run inside ErrorOf, so a refusal from either the index or the level read is
    // returned.
    std::string ReadError(const std::vector<std::uint8_t>& bytes, std::int32_t k) {
        bytes_ = bytes;
        return ErrorOf([&] {
            level::ReadLevelIndex(bytes_, kFile, index_.set, index_.names);
            level::ReadLevel(bytes_, kFile, index_.set, k, *level_);
        });
    }
    // Rows and columns include the frame: 0 and Height + 1, 0 and Width + 1.
    int Code(int row, int col) const { return level_->CellAt(row, col).Code; }

    std::vector<std::uint8_t> bytes_;
    Index index_;
    std::unique_ptr<level::tlevel> level_ = std::make_unique<level::tlevel>();
};

TEST_F(ReadLevelTest, ReadsTheRecordAndBuildsTheFrame) {
    // Two rows of four; cell (2, 3) is then overwritten with an Exit whose spare, layer and
    // pattern are not the defaults.
    auto data = LevelFromRows({"=*.O", "#.XB"});
    data.Title = "Two rows";
    data.StartX = 100;
    data.StartY = -3;
    data.HeaderValue = 77;
    data.InfotronQuota = 5;
    data.Cell(2, 3) = {level::Exit, 0xFFFFFFFFu, 102, -2};
    Read(Set({data}), 1);
    const level::tlevel& l = *level_;
    EXPECT_EQ(l.TileSetName, "tiles.dxg");
    EXPECT_EQ(l.Title, "Two rows");
    EXPECT_EQ(l.StartX, 100);
    EXPECT_EQ(l.StartY, -3);
    EXPECT_EQ(l.HeaderValue, 77);
    EXPECT_EQ(l.InfotronQuota, 5);
    // The grid is 4 x 6 with frame rows 0 and 3 and frame columns 0 and 5. Corners are 1, 2, 5, 6,
    // rows are 3 and columns are 4. The '#' at (2, 1) reads back as code 40.
    const int expected[4][6] = {{1, 3, 3, 3, 3, 2},
                                {4, level::CircuitA, level::Infotron, level::Empty, level::Boulder, 4},
                                {4, 40, level::Empty, level::Exit, level::BombItem, 4},
                                {5, 3, 3, 3, 3, 6}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 6; ++j) EXPECT_EQ(Code(i, j), expected[i][j]) << i << "," << j;
    EXPECT_EQ(l.CellAt(2, 3).Spare, 0xFFFFFFFFu);
    EXPECT_EQ(l.CellAt(2, 3).Layer, 102);
    EXPECT_EQ(l.CellAt(2, 3).PatternBase, -2);
    // Frame cells get LayerBelow, while field cells keep the layer stored in the record (102
    // above).
    EXPECT_EQ(l.CellAt(0, 0).Layer, level::LayerBelow);
}

TEST_F(ReadLevelTest, ResetsEveryCellButKeepsTheOldCodesOutsideTheFrame) {
    // 99 x 99 is the largest size, so the frame's far corner is at (100, 100).
    Read(Set({Level(99, 99, level::Infotron)}), 1);
    EXPECT_EQ(Code(100, 100), level::FrameBottomRight);
    EXPECT_EQ(Code(0, 100), level::FrameTopRight);
    for (auto& row : level_->Grid)
        for (auto& cell : row) cell = level::LevelCell{level::Infotron, 9, 101, 3, 2.5, 7, 8};
    Read(Set({Level(2, 1)}), 1);
    EXPECT_EQ(Code(1, 1), level::Empty);
    EXPECT_EQ(Code(2, 3), level::FrameBottomRight);
    // (50, 50) lies outside the 2 x 1 level's frame.
    EXPECT_EQ(level_->Grid[50][50].Code, level::Infotron);  // outside the frame: the old code stays, nothing reads it
    for (auto& row : level_->Grid) {
        for (auto& cell : row) {
            EXPECT_EQ(cell.Layer, level::LayerBelow);
            EXPECT_EQ(cell.Spare, 0u);
            EXPECT_EQ(cell.PatternBase, 0);
            EXPECT_EQ(cell.Phase, 0);
            EXPECT_EQ(cell.ShiftX, 0);
            EXPECT_EQ(cell.ShiftY, 0);
        }
    }
}

TEST_F(ReadLevelTest, WidthOrHeightZeroReadsNoCellsAndStillFramesTheField) {
    // Zero sizes still get a frame at 0 and size + 1. For 4 x 0, the bottom frame row is row 1,
    // directly under the top.
    for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 3}, std::pair{4, 0}}) {
        Read(Set({Level(w, h)}), 1);
        EXPECT_EQ(Code(0, 0), level::FrameTopLeft) << w << "x" << h;
        EXPECT_EQ(Code(0, w + 1), level::FrameTopRight);
        EXPECT_EQ(Code(h + 1, 0), level::FrameBottomLeft);
        EXPECT_EQ(Code(h + 1, w + 1), level::FrameBottomRight);
        for (int i = 1; i <= h; ++i) EXPECT_EQ(Code(i, 0), level::FrameVertical);
        for (int j = 1; j <= w; ++j) EXPECT_EQ(Code(0, j), level::FrameHorizontal);
        EXPECT_EQ(level_->EnemyCount, 0);
    }
}

TEST_F(ReadLevelTest, EnemyMarkersBecomeEnemiesInReadingOrder) {
    // A stale turn value must be cleared when enemies are rebuilt.
    level_->EnemyTurn[1] = 1;
    // Markers are taken row by row, left to right: F at (1, 3), E at (2, 1), F at (2, 2), E at (3,
    // 3).
    Read(Set({LevelFromRows({"..F", "EF.", "..E"})}), 1);
    const level::tlevel& l = *level_;
    ASSERT_EQ(l.EnemyCount, 4);
    struct Want {
        int row, col, kind, picture, frames;
    };
    // E gives KindA with picture 38 and 8 frames; F gives KindB with picture 39 and 0 frames. The
    // pixel position is 40 times the column and the row.
    const Want want[] = {{1, 3, level::KindB, 39, 0}, {2, 1, level::KindA, 38, 8}, {2, 2, level::KindB, 39, 0},
                         {3, 3, level::KindA, 38, 8}};
    for (int k = 1; k <= 4; ++k) {
        const level::Enemy& e = l.Enemies[k];
        const Want& w = want[k - 1];
        EXPECT_EQ(e.Row, w.row) << k;
        EXPECT_EQ(e.Col, w.col) << k;
        EXPECT_EQ(e.X, 40 * w.col) << k;
        EXPECT_EQ(e.Y, 40 * w.row) << k;
        EXPECT_EQ(e.Kind, w.kind) << k;
        EXPECT_EQ(e.Picture, w.picture) << k;
        EXPECT_EQ(e.FrameCount, w.frames) << k;
        EXPECT_EQ(e.Frame, 0);
        EXPECT_EQ(e.MoveDir, level::edNone);
        EXPECT_EQ(e.Heading, level::edNone);
        EXPECT_EQ(e.Phase, 0);
        EXPECT_EQ(l.EnemyTurn[k], 0);
        // Each marker cell is replaced by Occupied in the grid.
        EXPECT_EQ(Code(w.row, w.col), level::Occupied) << k;
    }
}

TEST_F(ReadLevelTest, AHundredEnemyMarkersAreAllowed) {
    // 10 x 10 cells of EnemyStartA make exactly 100 markers, the allowed maximum. The last is read
    // at (10, 10).
    Read(Set({Level(10, 10, level::EnemyStartA)}), 1);
    EXPECT_EQ(level_->EnemyCount, 100);
    EXPECT_EQ(level_->Enemies[100].Row, 10);
    EXPECT_EQ(level_->Enemies[100].Col, 10);
}

TEST_F(ReadLevelTest, RefusesRecordsOutsideTheLimitsAndLeavesTheLevelAsItWas) {
    const auto header_size = static_cast<std::int32_t>(Header(0, {}).size());
    // Builds a valid 3 x 3 level and applies one change, for faults the writer will still write,
    // such as a parent-folder tile-set name.
    auto with = [](auto change) {
        auto l = Level(3, 3);
        change(l);
        return Bytes(Set({l}));
    };
    // Writes one record by hand and cuts `cut` bytes off the end. Cutting 1 leaves the quota
    // incomplete; cutting 5 also reaches into the last cell.
    auto record_bytes = [&](std::int32_t w, std::int32_t h, std::size_t cut) {
        auto bytes = Join(Header(1, {header_size}), Record("tiles.dxg", "Cut", w, h));
        bytes.resize(bytes.size() - cut);
        return bytes;
    };
    // 11 columns x 10 rows of EnemyStartB, with column 11 rows 2..10 set to Empty: 110 - 9 = 101
    // markers.
    auto markers = Level(11, 10, level::Empty);
    for (int j = 1; j <= 11; ++j)
        for (int i = 1; i <= 10; ++i) markers.Cell(i, j).Code = j == 11 && i > 1 ? level::Empty : level::EnemyStartB;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::int32_t k;
        std::string message;
    };
    const Case cases[] = {
        {"width 100", record_bytes(100, 1, 0), 1, "Test.lev: level 1: width 100 is more than 99"},
        {"height 100", record_bytes(1, 100, 0), 1, "Test.lev: level 1: height 100 is more than 99"},
        {"negative width", record_bytes(-1, 1, 0), 1, "Test.lev: level 1: width -1 is negative"},
        {"cells cut", record_bytes(3, 3, 5), 1, "Test.lev: level 1: the file ends inside the cells"},
        {"quota cut", record_bytes(3, 3, 1), 1, "Test.lev: level 1: the file ends inside the infotrons needed"},
        {"101 markers", Bytes(Set({markers})), 1, "Test.lev: level 1: holds 101 enemy markers; a level holds at most 100"},
        {"level 0", Bytes(Set({Level(1, 1)})), 0, "Test.lev: there is no level 0; the set holds 1"},
        {"level 2 of 1", Bytes(Set({Level(1, 1)})), 2, "Test.lev: there is no level 2; the set holds 1"},
        {"parent folder", with([](auto& l) { l.TileSetName = "../tiles.dxg"; }), 1,
         "Test.lev: level 1: tile-set name \"../tiles.dxg\" is not a plain file name"},
    };
    for (const Case& c : cases) {
        // Width 5 and a Zapper at (1, 1) act as markers. Finding them unchanged after each case
        // shows a refused read leaves the level as it was.
        level_->Width = 5;
        level_->CellAt(1, 1).Code = level::Zapper;
        const std::string message = ReadError(c.bytes, c.k);
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.what << ": " << message;
        EXPECT_EQ(level_->Width, 5) << c.what;
        EXPECT_EQ(Code(1, 1), level::Zapper) << c.what;
    }
}

TEST(LevelSetFile, RefusesAMissingFileAndOneTooLargeToBeALevelSet) {
    namespace fs = std::filesystem;
    // The folder name carries the process id, so parallel test runs use separate folders.
    const fs::path dir = fs::temp_directory_path() / ("brambulon-levelset-file-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    EXPECT_EQ(ErrorOf([&] { level::ReadLevelSetFile((dir / "none.lev").string(), "none.lev"); }),
              "none.lev: cannot be opened (" + (dir / "none.lev").string() + ")");
    {
        // Sparse: the size is checked before anything is read.
        std::ofstream big(dir / "big.lev", std::ios::binary);
        // Seeking to the limit and writing one byte gives a file one byte over it (67108865)
        // without writing the bytes in between.
        big.seekp(static_cast<std::streamoff>(level::kMaxLevelSetBytes));
        big.put('\0');
    }
    EXPECT_EQ(ErrorOf([&] { level::ReadLevelSetFile((dir / "big.lev").string(), "big.lev"); }),
              "big.lev: is 67108865 bytes; a level set is at most 67108864 bytes");
    level_testing::WriteFile(dir / "ok.lev", Header(0, {}));
    // An accepted file is returned as its exact bytes.
    EXPECT_EQ(level::ReadLevelSetFile((dir / "ok.lev").string(), "ok.lev"), Header(0, {}));
    fs::remove_all(dir);
}

TEST(PlainFileName, AllowsOnlyNamesInsideTheProgramsFolder) {
    // "..hidden" is allowed while "." and ".." are not. Separators of either kind, a drive colon,
    // a tab and the 0x7F byte are all refused.
    for (const char* good : {"computer.dxg", "reactor.dxg", "a", "..hidden", "My Tiles.dxg"})
        EXPECT_TRUE(level::IsPlainFileName(good)) << good;
    for (const char* bad : {"", ".", "..", "../x.dxg", "sub/x.dxg", "/etc/x", "sub\\x.dxg", "c:x.dxg", "x\ty", "x\x7f"})
        EXPECT_FALSE(level::IsPlainFileName(bad)) << bad;
}

}  // namespace
