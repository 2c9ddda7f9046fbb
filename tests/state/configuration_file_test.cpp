/*
 * Checks reading and writing of the text configuration file against a hand-written copy of its
 * layout. Read parses text into a fresh Settings. ErrorOf parses into one with a marker speed and
 * returns the StateError message, also checking that a refused file left the settings as they
 * were. Tests derive their inputs from kHandWritten by swapping lines by index (3 Character, 7
 * Speed, 12 song count, 25 Level2) or by splicing formatted text. They then compare values, error
 * messages or the text FormatConfiguration gives back.
 */
#include "state/configuration_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/state_error.h"

namespace {

// Ends every line with CRLF, the last one included, so Lines(kHandWritten) is the exact text
// FormatConfiguration is expected to write.
std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// A file written by hand from the layout: two songs, three levels.
const std::vector<std::string> kHandWritten = {
    "- Brambulon configuration - this is an internal configuration file -",
    "------------------ Please be carefull if modify! -------------------",
    "",
    "Character = Murphy;",
    "Show tips = false;",
    "Music enabled = true;",
    "Sounds enabled = false;",
    "Speed = 100;",
    "Levels File = Other.lev;",
    "",
    "------------------------ Music configuration -----------------------",
    "",
    "Number of songs = 2;",
    "",
    "Song1 = intro.ogg;",
    "Song2 = my song.wav;",
    "",
    "------------------------ Levels songs ------------------------------",
    "------------- At every level will be a song number -----------------",
    "----- 0 means random, the game will choose one of the songs --------",
    "",
    "Number of levels = 3;",
    "",
    "Menu = 1;",
    "Level1 = 0;",
    "Level2 = 2;",
    "Level3 = -1;",
    "",
    "--------------------- End of configuration file --------------------",
};

state::Settings Read(const std::string& text) {
    state::Settings s;
    state::ReadConfiguration(text, "Brambulon.cfg", s);
    return s;
}

// Speed starts at 321 rather than the file's 100, so a reader that stored Speed and then failed on
// a later line, as in the Song2 and Level3 cases, would show the change here.
std::string ErrorOf(const std::string& text) {
    state::Settings s;
    s.Speed = 321;
    try {
        state::ReadConfiguration(text, "Brambulon.cfg", s);
    } catch (const state::StateError& e) {
        EXPECT_EQ(s.Speed, 321) << "a refused file changes nothing";
        return e.what();
    }
    return "no error";
}

TEST(ConfigurationFile, AHandWrittenFileReadsByPositionAndWritesBackByteForByte) {
    const std::string text = Lines(kHandWritten);
    const state::Settings s = Read(text);
    EXPECT_EQ(s.Character, 0);
    EXPECT_FALSE(s.ShowTips);
    EXPECT_TRUE(s.MusicEnabled);
    EXPECT_FALSE(s.SoundsEnabled);
    EXPECT_EQ(s.Speed, 100);  // taken as it stands, outside the keys' bounds
    EXPECT_EQ(s.LevelsFileName, "Other.lev");
    EXPECT_EQ(s.SongCount, 2);
    EXPECT_EQ(s.SongFile[2], "my song.wav");
    EXPECT_EQ(s.LevelSongCount, 3);
    // Index 0 of LevelSong holds the Menu line's value; levels count from 1, as songs do in
    // SongFile.
    EXPECT_EQ(s.LevelSong[0], 1);
    EXPECT_EQ(s.LevelSong[2], 2);
    EXPECT_EQ(s.LevelSong[3], -1);
    EXPECT_EQ(state::FormatConfiguration(s), text);
}

TEST(ConfigurationFile, OnlyThePositionsCountAndOnlyExactTextsAreTrueOrEddie) {
    std::vector<std::string> lines = kHandWritten;
    lines[0] = "anything at all";
    lines[3] = "Char = Eddie;";
    lines[4] = "Tips = TRUE;";         // capitals read as false
    lines[5] = "x=?true;";             // the character after "=" is dropped, whatever it is
    lines[6] = "Sounds enabled = true;  trailing words are skipped";
    lines[7] = "Spd = 250;";
    const state::Settings s = Read(Lines(lines));
    // Only the exact text "Eddie" gives 1; the lowercase version below reads as 0.
    EXPECT_EQ(s.Character, 1);
    EXPECT_FALSE(s.ShowTips);
    EXPECT_TRUE(s.MusicEnabled);
    EXPECT_TRUE(s.SoundsEnabled);
    EXPECT_EQ(s.Speed, 250);
    lines[3] = "Character = eddie;";
    EXPECT_EQ(Read(Lines(lines)).Character, 0);
    // A hand-edited file with plain LF line ends reads the same.
    std::string lf;
    for (const std::string& line : kHandWritten) lf += line + "\n";
    // Formatting writes CRLF whatever line ends the file had, so the LF copy formats to the CRLF
    // text.
    EXPECT_EQ(state::FormatConfiguration(Read(lf)), Lines(kHandWritten));
}

TEST(ConfigurationFile, NoSongsWritesNoSongLinesAndReadsBack) {
    state::Settings s;
    s.SongCount = 0;
    s.LevelSongCount = 0;
    s.LevelSong[0] = 0;
    const std::string text = state::FormatConfiguration(s);
    // Both blank lines around the absent song list stay, so the count line is followed by two
    // empty lines and then the Levels songs header.
    EXPECT_NE(text.find("Number of songs = 0;\r\n\r\n\r\n------------------------ Levels songs"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("Song1"), std::string::npos);
    const state::Settings back = Read(text);
    EXPECT_EQ(back.SongCount, 0);
    EXPECT_EQ(back.LevelSongCount, 0);
    EXPECT_EQ(state::FormatConfiguration(back), text);
}

TEST(ConfigurationFile, MoreThan100SongsOrLevelsAreCutAndLaterValuesKeepTheirPlace) {
    state::Settings many;
    many.SongCount = 100;
    many.LevelSongCount = 100;
    std::string text = state::FormatConfiguration(many);
    // Two more songs and one more level than the tables hold.
    text.replace(text.find("Number of songs = 100;"), 22, "Number of songs = 102;");
    text.insert(text.find("Song100 = ;\r\n") + 13, "Song101 = a.wav;\r\nSong102 = b.wav;\r\n");
    text.replace(text.find("Number of levels = 100;"), 23, "Number of levels = 101;");
    text.insert(text.find("Level100 = 0;\r\n") + 15, "Level101 = 9;\r\n");
    text.replace(text.find("Menu = 0;"), 9, "Menu = 3;");
    const state::Settings s = Read(text);
    EXPECT_EQ(s.SongCount, 100);
    EXPECT_EQ(s.LevelSongCount, 100);
    // Menu comes after the two extra song lines, so reading 3 here shows those lines were read
    // past rather than stored or left unread.
    EXPECT_EQ(s.LevelSong[0], 3);
}

TEST(ConfigurationFile, BrokenFilesAreRefusedNamingTheFileLineAndValue) {
    const std::string good = Lines(kHandWritten);
    const auto cut_after = [&](const std::string& marker) { return good.substr(0, good.find(marker) + marker.size()); };
    std::vector<std::string> no_semicolon = kHandWritten;
    no_semicolon[7] = "Speed = 300";
    std::vector<std::string> no_equals = kHandWritten;
    no_equals[25] = "Level2 2;";
    std::vector<std::string> not_number = kHandWritten;
    not_number[7] = "Speed = fast;";
    std::vector<std::string> negative = kHandWritten;
    negative[12] = "Number of songs = -1;";
    std::vector<std::string> too_big = kHandWritten;
    too_big[7] = "Speed = 99999999999;";
    struct Case {
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"", "Brambulon.cfg: line 1: the file ends before the value of Character"},
        {cut_after("Speed = 100"), "Brambulon.cfg: line 8: the file ends before the \";\" of Speed"},
        {cut_after("Song1 = intro.ogg;\r\n"), "Brambulon.cfg: line 16: the file ends before the value of Song2"},
        {cut_after("Level2 = 2;"), "the file ends before the value of Level3"},
        {Lines(no_semicolon), "Brambulon.cfg: line 8: the value of Speed has no \";\" before the end of its line"},
        {Lines(no_equals), "the file ends before the value of Level3"},
        {Lines(not_number), "Brambulon.cfg: line 8: the value of Speed is not a whole number: \"fast\""},
        {Lines(too_big), "the value of Speed is not a whole number: \"99999999999\""},
        {Lines(negative), "Brambulon.cfg: the number of songs is negative (-1)"},
    };
    // ErrorOf runs a second time only to put the message into the failure text.
    for (const Case& c : cases) EXPECT_NE(ErrorOf(c.text).find(c.error), std::string::npos) << ErrorOf(c.text);
}

}  // namespace
