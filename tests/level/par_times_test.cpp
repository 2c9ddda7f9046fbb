/*
 * Tests the level-file helpers. It checks parsing and formatting of play times. It checks deriving
 * a .par file name, and building par times from the standard set's README table. It checks writing
 * and reading back a .par file, and refusing bad lines by file and line number. Last, it checks
 * that the level fingerprint reacts to each part of a record.
 */
#include "level/par_times.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "level/level_error.h"
#include "level/level_hash.h"

namespace {

// The cases fix the accepted shape: minutes, a colon, exactly two seconds digits below 60, then an
// optional fraction of one to three digits. Anything else gives no value, recorded as -1. E.g.
// "2:05.25" is 2*60000 + 5*1000 + 250 = 125250.
TEST(ParTimes, PlayTimesReadAndWriteAsTheTableWritesThem) {
    struct Case {
        const char* text;
        std::int64_t ms;  // -1: refused
    };
    const Case cases[] = {
        {"0:09.9", 9900}, {"1:39.4", 99400}, {"0:10", 10000}, {"2:05.25", 125250}, {"0:00.001", 1},
        {"10:00.0", 600000}, {"-", -1}, {"0:60.0", -1}, {"0:9.9", -1}, {"0:09.", -1}, {"0:09.1234", -1},
        {"9.9", -1}, {":09.9", -1}, {"0:09.9s", -1},
    };
    for (const Case& c : cases) {
        const auto ms = level::ParsePlayTime(c.text);
        EXPECT_EQ(ms ? *ms : -1, c.ms) << c.text;
    }
    // Formatting always writes two fraction digits.
    EXPECT_EQ(level::FormatPlayTime(9880), "0:09.88");
    EXPECT_EQ(level::FormatPlayTime(99999), "1:39.99");  // cut, never rounded up to the next second
    EXPECT_EQ(level::FormatPlayTime(3600000), "60:00.00");
    // Only the final extension gives way to .par, so "my.levels" keeps its inner dot. A name with
    // no extension gets .par appended.
    EXPECT_EQ(level::ParFileNameFor("Brambulon.lev"), "Brambulon.par");
    EXPECT_EQ(level::ParFileNameFor("my.levels.lev"), "my.levels.par");
    EXPECT_EQ(level::ParFileNameFor("Set"), "Set.par");
}

// The level count comes from the lines of levelset.txt that start with "level:". The pars come
// from the table in the README beside it, indexed from 1.
TEST(ParTimes, TheStandardSetHasAParForEveryLevelButTheLast) {
    const std::string dir = std::string(BRAMBULON_SOURCE_DIR) + "/data/levels/";
    std::ifstream in(dir + "README.md");
    std::ostringstream text;
    text << in.rdbuf();
    const level::ParTimes par = level::ParTimesFromTable(text.str());
    std::ifstream set(dir + "levelset.txt");
    int levels = 0;
    for (std::string line; std::getline(set, line);) levels += line.starts_with("level:");
    ASSERT_GT(levels, 1);
    // Every level but the last must have a positive par. Slots past the set, up to kMaxLevels,
    // must stay 0.
    for (int k = 1; k < levels; ++k) EXPECT_GT(par[k], 0) << "level " << k << " has no par in the table";
    EXPECT_EQ(par[levels], 0) << "the last level is never played";
    for (int k = levels + 1; k <= level::kMaxLevels; ++k) EXPECT_EQ(par[k], 0) << k;
    EXPECT_EQ(par[1], 9900);
    EXPECT_EQ(par[36], 99400);
    // What the build writes reads back the same.
    const std::string file = level::FormatParTimes(par, "from the table");
    EXPECT_NE(file.find("\n1 0:09.9\n"), std::string::npos);
    const level::ParTimes back = level::ParseParTimes(file, "Brambulon.par");
    for (int k = 1; k <= level::kMaxLevels; ++k) EXPECT_EQ(back[k], par[k]) << k;
}

TEST(ParTimes, ABadLineIsRefusedByItsNumber) {
    for (const char* text : {"1 0:09.9\n0 0:01.0\n", "1 0:09.9\nx 0:01.0\n", "1 0:09.9\n101 0:01.0\n", "1 0:09.9\n2\n",
                             "1 0:09.9\n2 soon\n"}) {
        try {
            level::ParseParTimes(text, "Brambulon.par");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const level::LevelError& e) {
            EXPECT_NE(std::string(e.what()).find("Brambulon.par: line 2:"), std::string::npos) << e.what();
        }
    }
}

// The fingerprint must be the same for an unchanged record. It must differ when a cell code,
// pattern base, start, quota, tile set or the width/height split changes.
TEST(LevelHash, AnyChangeOfTheLevelChangesItsFingerprint) {
    level::LevelRecord r;
    r.TileSetName = "computer.dxg";
    r.Title = "Exit";
    r.Width = 2;
    r.Height = 1;
    r.Cells = {{15, 0, 0, 0}, {12, 0, 0, 0}};
    r.InfotronQuota = 1;
    const std::uint64_t base = level::LevelHash(r);
    EXPECT_EQ(level::LevelHash(r), base);
    auto changed = [&](auto change) {
        level::LevelRecord c = r;
        change(c);
        return level::LevelHash(c) != base;
    };
    EXPECT_TRUE(changed([](level::LevelRecord& c) { c.Cells[1].Code = 15; }));
    EXPECT_TRUE(changed([](level::LevelRecord& c) { c.Cells[0].PatternBase = 1; }));
    EXPECT_TRUE(changed([](level::LevelRecord& c) { c.StartX = 40; }));
    EXPECT_TRUE(changed([](level::LevelRecord& c) { c.InfotronQuota = 0; }));
    EXPECT_TRUE(changed([](level::LevelRecord& c) { c.TileSetName = "reactor.dxg"; }));
    // Two cells swapped between width and height are not the same level.
    EXPECT_TRUE(changed([](level::LevelRecord& c) { std::swap(c.Width, c.Height); }));
    // The 64-bit value is written as 16 zero-padded hexadecimal digits.
    EXPECT_EQ(level::LevelHashText(0x1234), "0000000000001234");
}

}  // namespace
