// The level-set document: loading and saving byte for byte, the set's operations, properties, the clipboard as
// text, the live checks, and the limits that keep every level one the game reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/level_document.h"
#include "level/level_hash.h"
#include "editor_fixtures.h"
#include "level/level_error.h"
#include "level/level_set_reader.h"
#include "level/level_source.h"
#include "level/level_source_files.h"
#include "level/tile_code.h"

namespace {

namespace fs = std::filesystem;
using editor::CellRect;
using editor::LevelDocument;
using editor_testing::DocumentWith;
using editor_testing::FileText;
using editor_testing::Rows;
using editor_testing::ScratchDir;
using level::LevelFault;

// Every level of the standard set, read and written again by the editor, gives the file's bytes back, and its
// sources read back as the same levels as data/levels.
TEST(LevelDocument, SavesTheStandardSetUnchanged) {
    const std::string built = (fs::path(BRAMBULON_BIN_DIR) / "Brambulon.lev").string();
    ScratchDir dir;
    LevelDocument doc;
    doc.Load(built);
    EXPECT_EQ(doc.Path(), built);
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_GT(doc.LevelCount(), 40);
    EXPECT_EQ(doc.Set(), level::ReadLevelSources(fs::path(BRAMBULON_SOURCE_DIR) / "data/levels"));
    doc.Save((dir / "copy.lev").string(), dir / "sources");
    EXPECT_TRUE(FileText(dir / "copy.lev") == FileText(built));
    EXPECT_EQ(level::ReadLevelSources(dir / "sources"), doc.Set());
    for (std::int32_t k = 1; k <= doc.LevelCount(); ++k) {
        doc.GoTo(k);
        EXPECT_EQ(doc.Warnings(), std::vector<level::LevelProblem>{}) << "level " << k;
    }
}

TEST(LevelDocument, AnEditedSetSavedReloadedAndSavedAgainIsTheSameToTheByte) {
    ScratchDir dir;
    LevelDocument doc;
    doc.Resize(30, 14);
    doc.Rectangle(CellRect{2, 2, 5, 9}, level::CircuitB, true);
    doc.Line(1, 1, 14, 30, level::Boulder);
    doc.SetName("Edited \"quoted\" \xE9");
    doc.DuplicateLevel();
    doc.TurnWholeLevel(editor::Turn::RotateClockwise);
    doc.SetInfotronsNeeded(3);
    const std::string first = (dir / "first.lev").string(), second = (dir / "second.lev").string();
    doc.Save(first, LevelDocument::SourcesFolderFor(first));
    EXPECT_TRUE(fs::exists(dir / "first-levels" / level::kSetFileName));

    LevelDocument again;
    again.Load(first);
    EXPECT_EQ(level::LevelSetHash(again.Set()), level::LevelSetHash(doc.Set()));
    EXPECT_EQ(again.Set(), level::ReadLevelSources(dir / "first-levels"));
    again.Save(second, {});
    EXPECT_TRUE(FileText(first) == FileText(second));
    EXPECT_FALSE(fs::exists(dir / "second-levels")) << "no sources asked for";
}

TEST(LevelDocument, LoadRefusesWhatTheGameRefusesAndKeepsTheDocument) {
    ScratchDir dir;
    LevelDocument doc;
    doc.SetName("Kept");
    EXPECT_THROW(doc.Load((dir / "missing.lev").string()), level::LevelError);
    std::ofstream(dir / "short.lev") << "abc";
    EXPECT_THROW(doc.Load((dir / "short.lev").string()), level::LevelError);
    EXPECT_EQ(doc.Level().Title, "Kept");
    EXPECT_TRUE(doc.Unsaved());

    // A set of no levels is opened with one new level, which is not in its file.
    const std::string empty = (dir / "empty.lev").string();
    level_testing::WriteFile(empty, level_testing::Bytes(level_testing::Set({})));
    doc.Load(empty);
    EXPECT_EQ(doc.LevelCount(), 1);
    EXPECT_TRUE(doc.Unsaved());
    EXPECT_EQ(doc.UndoDepth(), 0u);
}

TEST(LevelDocument, TheSetsOperationsKeepAtLeastOneAndAtMostAHundredLevels) {
    LevelDocument doc;
    auto titles = [&] {
        std::string t;
        for (const auto& l : doc.Set().Levels) t += l.Title.substr(0, 1);
        return t;
    };
    doc.SetName("A");
    EXPECT_FALSE(doc.DeleteLevel()) << "never the last one";
    EXPECT_FALSE(doc.MoveLevelUp());
    EXPECT_FALSE(doc.MoveLevelDown());
    EXPECT_TRUE(doc.InsertLevel());
    doc.SetName("B");
    EXPECT_TRUE(doc.DuplicateLevel());
    doc.SetName("C");
    EXPECT_EQ(titles(), "ABC");
    EXPECT_EQ(doc.Current(), 3);
    EXPECT_TRUE(doc.MoveLevelUp());
    EXPECT_TRUE(doc.MoveLevelUp());
    EXPECT_EQ(titles(), "CAB");
    EXPECT_EQ(doc.Current(), 1);
    EXPECT_TRUE(doc.Next());
    EXPECT_TRUE(doc.DeleteLevel());
    EXPECT_EQ(titles(), "CB");
    EXPECT_EQ(doc.Level().Title, "B");
    EXPECT_FALSE(doc.Next());
    EXPECT_TRUE(doc.Previous());
    EXPECT_FALSE(doc.Previous());
    EXPECT_FALSE(doc.GoTo(0));
    EXPECT_FALSE(doc.GoTo(3));
    doc.Undo();
    EXPECT_EQ(titles(), "CAB");
    EXPECT_EQ(doc.Level().Title, "A") << "undo shows the level it brings back";
    for (int k = 0; k < 4; ++k) doc.Undo();
    EXPECT_EQ(titles(), "AB");
    EXPECT_EQ(doc.Current(), 2) << "the copy taken away, its original shown";
    doc.Undo();
    doc.Undo();
    EXPECT_EQ(titles(), "A");
    EXPECT_EQ(doc.Current(), 1);
    for (int k = 0; k < 6; ++k) doc.Redo();
    EXPECT_EQ(titles(), "CAB");
    doc.GoTo(1);
    doc.InsertLevel();
    EXPECT_EQ(doc.Current(), 2);
    doc.Undo();
    EXPECT_EQ(doc.Level().Title, "C") << "a level inserted in the middle taken away: the one before it shown";

    // A new level is sound as it stands: a start, an exit with ground below, on the tile set of the level shown.
    doc.SetTileSet("reactor.dxg");
    doc.InsertLevel();
    EXPECT_EQ(doc.Level().TileSetName, "reactor.dxg");
    EXPECT_EQ(doc.Warnings(), std::vector<level::LevelProblem>{});
    while (doc.LevelCount() < level::kMaxLevels) ASSERT_TRUE(doc.DuplicateLevel());
    EXPECT_FALSE(doc.InsertLevel());
    EXPECT_FALSE(doc.DuplicateLevel());
}

// What the document takes is held to what the game reads: clamped, or refused with nothing changed.
TEST(LevelDocument, EditsThatWouldBreakALimitAreClampedOrRefused) {
    LevelDocument doc;
    EXPECT_TRUE(doc.Resize(0, 150));
    EXPECT_EQ(doc.Level().Width, 1);
    EXPECT_EQ(doc.Level().Height, 99);
    EXPECT_FALSE(doc.Resize(-4, 1000)) << "clamped to the size it has";
    doc.Resize(12, 12);
    EXPECT_TRUE(doc.SetName(std::string(300, 'n')));
    EXPECT_EQ(doc.Level().Title.size(), 255u);
    for (const char* bad : {"", "../computer.dxg", "a/b.dxg", "a\\b.dxg", "c:x.dxg", ".", ".."})
        EXPECT_FALSE(doc.SetTileSet(bad)) << bad;
    EXPECT_FALSE(doc.SetTileSet(std::string(256, 't')));
    EXPECT_EQ(doc.Level().TileSetName, "computer.dxg");
    doc.SetInfotronsNeeded(-5);
    EXPECT_EQ(doc.Level().InfotronQuota, 0);
    doc.SetInfotronsNeeded(1 << 30);
    EXPECT_EQ(doc.Level().InfotronQuota, 99 * 99);
    EXPECT_FALSE(doc.SetStart(13, 1));
    EXPECT_FALSE(doc.SetStart(1, 0));
    EXPECT_TRUE(doc.SetStart(12, 12));
    doc.Resize(5, 6);
    EXPECT_EQ(doc.Level().StartX, 5 * 40 + 20) << "the start moved to the nearest cell that is left";
    EXPECT_EQ(doc.Level().StartY, 6 * 40 + 20);

    // Codes that only play writes, or that no tile set draws, are never painted.
    for (const std::int32_t code : {-1, 7, 9, 11, 70, 81, 82}) {
        EXPECT_FALSE(doc.BeginStroke(code)) << code;
        EXPECT_FALSE(doc.Line(1, 1, 1, 3, code)) << code;
        EXPECT_FALSE(doc.Rectangle(CellRect{1, 1, 2, 2}, code, true)) << code;
        EXPECT_FALSE(doc.FloodFill(1, 1, code)) << code;
    }
    doc.PaintCell(2, 2);
    EXPECT_EQ(doc.Pick(2, 2), level::Empty) << "no stroke open";

    // The 101st enemy marker is left unpainted, however it comes.
    doc.Resize(20, 20);
    doc.Rectangle(CellRect{1, 1, 5, 20}, level::EnemyStartA, true);
    EXPECT_EQ(doc.Pick(5, 20), level::EnemyStartA);
    EXPECT_FALSE(doc.Line(10, 1, 10, 20, level::EnemyStartB));
    EXPECT_TRUE(doc.FloodFill(1, 1, level::EnemyStartB)) << "markers turned into markers";
    doc.Copy(CellRect{1, 1, 1, 1});
    EXPECT_FALSE(doc.Paste(10, 10));
    EXPECT_TRUE(doc.Cut(CellRect{1, 1, 2, 2}));
    EXPECT_TRUE(doc.Paste(19, 19)) << "moved within the limit";
    EXPECT_FALSE(doc.Paste(10, 20)) << "two more, the rest off the level";
    CellRect sel{5, 1, 3, 3};
    EXPECT_TRUE(doc.TurnSelection(sel, editor::Turn::RotateClockwise)) << "turned at the limit";
    doc.Resize(99, 99);
    doc.TurnWholeLevel(editor::Turn::FlipVertical);

    // Whatever was done, the file written is one the game reads back as it was.
    ScratchDir dir;
    const std::string path = (dir / "limits.lev").string();
    doc.Save(path, {});
    LevelDocument again;
    again.Load(path);
    EXPECT_EQ(again.Set(), doc.Set());
    std::int32_t markers = 0;
    for (const auto& c : doc.Level().Cells) markers += c.Code == level::EnemyStartA || c.Code == level::EnemyStartB;
    EXPECT_EQ(markers, 100);
}

// A level copied as its text source and pasted back is the same level, whatever its record holds.
TEST(LevelDocument, ALevelCopiedAsTextPastesBackTheSame) {
    LevelDocument doc = DocumentWith({"@*=O", "R>F.", "...X", "...."});
    level::LevelRecord odd = doc.Level();
    odd.Cell(2, 2).Layer = 102;
    odd.Cell(2, 3).PatternBase = 3;
    odd.Cell(3, 1).Spare = 9;
    odd.Cell(4, 4).Code = 90;  // drawn by no tile set: the reader takes it, the checks warn
    odd.StartX = 41;
    odd.HeaderValue = -7;
    odd.Title = "Back \"and\" forth \x01";
    doc.PasteLevelText(level::FormatLevelSource(odd));
    EXPECT_EQ(doc.Level(), odd);
    const std::string text = doc.LevelText();
    doc.InsertLevel();
    doc.PasteLevelText(text);
    EXPECT_EQ(doc.Level(), odd);
    EXPECT_EQ(doc.LevelText(), text);

    const std::size_t depth = doc.UndoDepth();
    EXPECT_THROW(doc.PasteLevelText("name: \"x\"\n"), level::SourceError);
    EXPECT_THROW(doc.PasteLevelText("name: \"x\"\ntileset: \"t\"\nsize: 0 0\ninfotrons: 0\nstart-xy: 0 0\nmap:\n"),
                 level::SourceError);
    EXPECT_EQ(doc.UndoDepth(), depth);
    EXPECT_EQ(doc.Level(), odd);
}

// The live checks on broken levels, each pasted in as text: exactly its warnings, and none on a sound level.
TEST(LevelDocument, WarnsOfExactlyWhatIsWrongWithALevel) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        std::int32_t quota;
        std::vector<LevelFault> faults;
    };
    const Case cases[] = {
        {"a sound level", {"@.*.....", "###=##X.", "..O.....", "....=..."}, 1, {}},
        {"no exit", {"@.*.....", "###=##..", "..O.....", "........"}, 0, {LevelFault::NoExit}},
        {"the exit walled in", {"@.*.....", "###=#X#.", "....#.#.", ".....#.."}, 0, {LevelFault::ExitUnreachable}},
        {"quota too high", {"@.*.....", "###=##X.", "..O.....", "........"}, 2, {LevelFault::QuotaTooHigh}},
        {"a port facing away from the only way", {"@<..", "X##.", "...."}, 0, {LevelFault::ExitUnreachable}},
        {"the same port facing the way", {"@>..", "X##.", "...."}, 0, {}},
        {"the exit walled in and nothing to leave by", {"@...", "##X#", "##.#", "####"}, 5,
         {LevelFault::QuotaTooHigh, LevelFault::ExitUnreachable}},
    };
    for (const Case& c : cases) {
        LevelDocument doc = DocumentWith(c.rows, c.quota);
        std::vector<std::string> got, want;
        for (const level::LevelProblem& p : doc.Warnings()) got.push_back(level::FaultName(p.Fault));
        for (LevelFault f : c.faults) want.push_back(level::FaultName(f));
        EXPECT_EQ(got, want) << c.what;
    }

    // No start: a start outside the playable cells, as a level file may hold.
    LevelDocument doc = DocumentWith({"@.X", "..."});
    doc.PasteLevelText("name: \"n\"\ntileset: \"t.dxg\"\nsize: 3 2\ninfotrons: 0\nstart-xy: 500 60\nmap:\n..X\n...\n");
    ASSERT_EQ(doc.Warnings().size(), 1u);
    EXPECT_EQ(doc.Warnings()[0].Fault, LevelFault::StartOutside);
    EXPECT_TRUE(doc.SetStart(2, 1));
    EXPECT_EQ(doc.Warnings(), std::vector<level::LevelProblem>{}) << "placed on the map, the start is sound";
    // Two starts: a level holds one start; text with two is refused as the reader refuses it.
    try {
        doc.PasteLevelText("name: \"n\"\ntileset: \"t.dxg\"\nsize: 3 2\ninfotrons: 0\nmap:\n@.X\n.@.\n");
        ADD_FAILURE() << "two starts taken";
    } catch (const level::SourceError& e) {
        EXPECT_STREQ(e.what(), "the pasted level:7: the start is given twice");
    }
}

}  // namespace
