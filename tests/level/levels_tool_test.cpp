// brambulon-levels: the text sources, the round trips and the commands.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "level/legend.h"
#include "level/level_set_reader.h"
#include "level/level_source.h"
#include "level_set_fixtures.h"
#include "levels/levels_tool.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so byte-for-byte comparisons see every byte.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Only .level files and the set file are collected, keyed by file name, so other files in a folder
// do not affect comparisons.
std::map<std::string, std::string> Folder(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".level" || entry.path().filename() == level::kSetFileName)
            files[entry.path().filename().string()] = ReadText(entry.path());
    return files;
}

// Each code 0..kLastLegendCode needs a visible ASCII character, a unique one, that maps back to
// the same code.
TEST(Legend, GivesEveryCode0To81ItsOwnCharacter) {
    std::set<char> used;
    for (std::int32_t code = 0; code <= level::kLastLegendCode; ++code) {
        const auto c = level::CharOfCode(code);
        ASSERT_TRUE(c) << code;
        EXPECT_TRUE(*c > ' ' && *c < 0x7F) << code;
        EXPECT_TRUE(used.insert(*c).second) << "character '" << *c << "' twice";
        EXPECT_EQ(level::CodeOfChar(*c), code);
    }
    // '@' and the coded-cell character are kept out of the legend so the map can use them as
    // markers.
    EXPECT_FALSE(used.count(level::kStartChar));
    EXPECT_FALSE(used.count(level::kCodedChar));
    EXPECT_FALSE(level::CharOfCode(82));
    EXPECT_FALSE(level::CharOfCode(-1));
}

// Every field a level record holds, with values the map cannot show.
level::LevelSetRecord Unusual() {
    // Two rows holding legend codes and enemy markers; the fields set below are ones the map
    // cannot show.
    auto odd = level_testing::LevelFromRows({"=*X.", "EF.."});
    // The title holds a quote, a backslash, a control byte and a high byte, which forces escaping
    // in the text form.
    odd.Title = "Quotes \" and \\ and bytes \x01\xE9";
    odd.TileSetName = "";
    odd.StartX = -5;
    odd.StartY = 17;
    odd.HeaderValue = -123;
    odd.InfotronQuota = 5;
    odd.Cell(2, 3) = {1000, 0, 100, 0};
    odd.Cell(2, 4) = {level::Empty, 4000000000u, 99, -1};
    auto off_centre = level_testing::LevelFromRows({"O*"});
    off_centre.StartX = 60;
    // The start is at the centre of (1, 1), which holds a boulder, so the source gives "start: 1
    // 1" instead of an '@' in the map.
    off_centre.StartY = 60;  // the boulder's cell: a start given by row and column
    auto empty = level_testing::Level(0, 3);
    empty.Title = "";
    // The 99 x 99 level comes last, as the set's largest size.
    auto set = level_testing::Set({odd, off_centre, empty, level_testing::Level(99, 99, level::CircuitA)});
    set.Title = "";
    set.Reserved = 31;
    return set;
}

TEST(LevelSources, TextAndFileTurnIntoEachOtherWithoutLoss) {
    const level::LevelSetRecord set = Unusual();
    for (const level::LevelRecord& record : set.Levels) {
        const std::string text = level::FormatLevelSource(record);
        const level::LevelRecord back = level::ParseLevelSource(text, "x.level");
        // The round trip is checked both ways: parsing the text gives the record, and formatting
        // again gives the same text.
        EXPECT_EQ(back, record) << text;
        EXPECT_EQ(level::FormatLevelSource(back), text);
    }
    const std::vector<std::uint8_t> bytes = level::WriteLevelSet(set);
    // The whole set must survive writing to bytes and reading back.
    EXPECT_EQ(level::ReadLevelSet(bytes, "x.lev"), set);
    EXPECT_EQ(level::FormatLevelSource(set.Levels[1]), "name: \"Level\"\ntileset: \"tiles.dxg\"\nsize: 2 1\n"
                                                        "infotrons: 0\nstart: 1 1\nmap:\nO*\n");
    EXPECT_NE(level::FormatLevelSource(set.Levels[0]).find("cell 2 3 code=1000\ncell 2 4 layer=99 pattern=-1 spare=4000000000\n"),
              std::string::npos);
}

TEST(LevelSources, AHandWrittenLevelMayUseCommentsAndEitherFormOfStart) {
    const level::LevelRecord a = level::ParseLevelSource(
        "# a comment\nname: \"A\"\n\ntileset: \"computer.dxg\"\nsize: 3 1\ninfotrons: 2\nmap:\n.@*\n# after\n", "a");
    const level::LevelRecord b = level::ParseLevelSource(
        "size: 3 1\nstart: 1 2\ntileset: \"computer.dxg\"\ninfotrons: 2\nname: \"A\"\nmap:\n..*\n", "b");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.StartX, 100);
    EXPECT_EQ(a.StartY, 60);
}

TEST(LevelSources, RefusesMistakesNamingTheFileAndLine) {
    const std::string head = "name: \"A\"\ntileset: \"computer.dxg\"\nsize: 3 2\ninfotrons: 0\n";
    struct Case {
        std::string text, message;
    };
    // Messages are prefixes, most naming file and line. The last case has one row of 11 E markers
    // and nine rows of 10 F, making 101 markers.
    const Case cases[] = {
        {head + "map:\n@..\n..\n", "a.level:7: map row 2 has 2 characters; the size says 3"},
        {head + "map:\n@..\n", "a.level:7: the map has 1 rows; the size says 2"},
        {head + "map:\n@.\xE9\n...\n", "a.level:6: map row 1, column 3: character code 233 is not in the legend"},
        {head + "map:\n...\n...\n", "a.level: the level has no start: give 'start:' or put '@' in the map"},
        {head + "start: 1 1\nmap:\n@..\n...\n", "a.level:7: the start is given twice"},
        {head + "map:\n@?.\n...\n", "a.level: the cell at row 1, column 2 is marked '?' but has no 'cell' line"},
        {head + "map:\n@=.\n...\ncell 1 2 code=5\n", "a.level:8: code= is only for cells marked '?' in the map"},
        {head + "map:\n@=.\n...\ncell 3 1 layer=1\n", "a.level:8: cell row 3 is outside 1..2"},
        {head + "map:\n@=.\n...\ncell 1 1 layer=1\ncell 1 1 pattern=2\n", "a.level:9: cell 1 1 is described twice"},
        {head + "map:\n@=.\n...\ncell 1 1 colour=1\n", "a.level:8: unknown cell key 'colour'"},
        {"name: \"A\"\ntileset: \"../x.dxg\"\n", "a.level:2: tile set \"../x.dxg\" is not a plain file name"},
        {"name: A\n", "a.level:1: the name must be written in double quotes"},
        {"name: \"A\\q\"\n", "a.level:1: the name: unknown escape \\q"},
        {"name: \"" + std::string(256, 'x') + "\"\n", "a.level:1: the name is longer than 255 bytes"},
        {"size: 100 1\n", "a.level:1: width 100 is outside 0..99"},
        {"size: 1\n", "a.level:1: size needs 2 numbers"},
        {"infotrons: many\n", "a.level:1: infotrons: 'many' is not a whole number"},
        {"infotrons: 0\ninfotrons: 1\n", "a.level:2: 'infotrons' is given twice"},
        {"speed: 3\n", "a.level:1: unknown line 'speed: 3'"},
        {"name: \"A\"\nmap:\n", "a.level: the level has no 'tileset:'"},
        {"name: \"A\"\ntileset: \"t\"\nsize: 11 10\ninfotrons: 0\nstart: 1 1\nmap:\n" +
             std::string(10, 'E') + "E\n" + [] {
                 std::string rows;
                 for (int i = 0; i < 9; ++i) rows += std::string(10, 'F') + ".\n";
                 return rows;
             }(),
         "a.level: 101 enemy markers; a level holds at most 100"},
    };
    for (const Case& c : cases) {
        try {
            level::ParseLevelSource(c.text, "a.level");
            ADD_FAILURE() << c.message;
        } catch (const level::SourceError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    // Both set sources are refused: one with a parent-folder level path, and one holding only a
    // level line.
    EXPECT_THROW(level::ParseSetSource("title: \"x\"\nlevel: ../a.level\n", "levelset.txt"), level::SourceError);
    EXPECT_THROW(level::ParseSetSource("level: a.level\n", "levelset.txt"), level::SourceError);
}

class LevelsTool : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name includes the process id and the test name. It is removed first, so files
        // left by an earlier run cannot leak in.
        dir_ = fs::temp_directory_path() / ("brambulon-levels-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Tool(std::vector<std::string> args) {
        std::ostringstream out, err;
        // The exit status, standard output and error output are all kept for the checks.
        const int status = levels::RunLevelsTool(args, out, err);
        out_ = out.str();
        err_ = err.str();
        return status;
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    std::string out_, err_;
};

TEST_F(LevelsTool, TheStandardSourcesComeBackByteForByte) {
    // BRAMBULON_SOURCE_DIR comes from the build and points at the checked-in level sources.
    const std::string sources = std::string(BRAMBULON_SOURCE_DIR) + "/data/levels";
    ASSERT_EQ(Tool({"compile", sources, Path("set.lev")}), 0) << err_;
    ASSERT_EQ(Tool({"decompile", Path("set.lev"), Path("back")}), 0) << err_;
    EXPECT_EQ(err_, "");
    EXPECT_EQ(Folder(Path("back")), Folder(sources));
    ASSERT_EQ(Tool({"compile", Path("back"), Path("again.lev")}), 0) << err_;
    EXPECT_EQ(ReadText(Path("again.lev")), ReadText(Path("set.lev")));
    // The build's own copy is the same file.
    const fs::path built = fs::path(BRAMBULON_BIN_DIR) / "Brambulon.lev";
    // The check is skipped when the build has not produced its own level set.
    if (fs::exists(built)) {
        EXPECT_EQ(ReadText(built), ReadText(Path("set.lev")));
    }
}

TEST_F(LevelsTool, AnyFileComesBackFromItsSources) {
    level_testing::WriteFile(Path("odd.lev"), level::WriteLevelSet(Unusual()));
    ASSERT_EQ(Tool({"decompile", Path("odd.lev"), Path("src")}), 0) << err_;
    // Files are named by a two-digit number and a title slug; an empty title gives the number
    // alone.
    EXPECT_TRUE(fs::exists(Path("src/01-quotes-and-and-bytes.level")));
    EXPECT_TRUE(fs::exists(Path("src/03.level")));
    // The last level stands for the end of the set and has no number.
    EXPECT_TRUE(fs::exists(Path("src/end.level")));
    EXPECT_FALSE(fs::exists(Path("src/04-level.level")));
    ASSERT_EQ(Tool({"compile", Path("src"), Path("back.lev")}), 0) << err_;
    EXPECT_EQ(ReadText(Path("back.lev")), ReadText(Path("odd.lev")));

    // Records shared and out of order: the same levels come back, in the standard layout.
    const auto header_size = static_cast<std::int32_t>(level_testing::Header(0, {}).size());
    // Two levels point at one record placed right after the header.
    auto shared = level_testing::Header(2, {header_size, header_size});
    const auto record = level_testing::Record("t.dxg", "Shared", 2, 2, 3);
    shared.insert(shared.end(), record.begin(), record.end());
    level_testing::WriteFile(Path("shared.lev"), shared);
    ASSERT_EQ(Tool({"decompile", Path("shared.lev"), Path("shared")}), 0) << err_;
    EXPECT_NE(err_.find("not in the standard layout"), std::string::npos);
    ASSERT_EQ(Tool({"compile", Path("shared"), Path("shared2.lev")}), 0) << err_;
    const auto again = level::ReadLevelSet(level::ReadLevelSetFile(Path("shared2.lev"), "s"), "s");
    // The layout changes, but the levels read from it are equal to the original's.
    EXPECT_EQ(again, level::ReadLevelSet(shared, "s"));
}

TEST_F(LevelsTool, ListShowsSizeTileSetQuotaAndContents) {
    auto level = level_testing::LevelFromRows({"@**E", "OOFX"});
    level.Title = "Show me";
    auto quota = level_testing::LevelFromRows({"@***"});
    quota.InfotronQuota = 2;
    level_testing::WriteFile(Path("l.lev"), level::WriteLevelSet(level_testing::Set({level, quota})));
    ASSERT_EQ(Tool({"list", Path("l.lev")}), 0) << err_;
    // Each line shows the number, size, tile set, "needs all N" for quota 0 or "needs quota/N",
    // and the title. Counts follow only for kinds present in the level.
    EXPECT_EQ(out_, "\"Test set\": 2 levels\n"
                    "  1   4 x 2   tiles.dxg      needs all 2   \"Show me\"  infotrons 2  enemies-A 1  enemies-B 1  "
                    "boulders 2  exits 1\n"
                    "  2   4 x 1   tiles.dxg      needs 2/3     \"Level\"  infotrons 3\n");
}

TEST_F(LevelsTool, BadInputEndsInAMessageAndAFailureStatus) {
    level_testing::WriteFile(Path("bad.lev"), level_testing::Header(101, {}));
    EXPECT_EQ(Tool({"list", Path("bad.lev")}), 1);
    // Errors are prefixed with the tool name, and bad input gives status 1.
    EXPECT_EQ(err_, "brambulon-levels: bad.lev: holds 101 levels; a level set holds at most 100\n");
    EXPECT_EQ(Tool({"compile", Path("nowhere"), Path("x.lev")}), 1);
    EXPECT_NE(err_.find("levelset.txt: cannot be read"), std::string::npos) << err_;
    // A failed compile leaves no output file behind.
    EXPECT_FALSE(fs::exists(Path("x.lev")));
    // An unknown command returns status 2 and prints the usage text.
    EXPECT_EQ(Tool({"frobnicate"}), 2);
    EXPECT_NE(err_.find("usage:"), std::string::npos);
}

}  // namespace
