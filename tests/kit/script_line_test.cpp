// Lines of input scripts and archive manifests: words, comments, the free text of `type`, line numbers.
#include "kit/script_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char* text;
    std::vector<std::string> words;
    std::string rest;
    std::string free_text;
};

TEST(ScriptLine, SplitsALineIntoWordsTheRestAndTheFreeText) {
    const Case cases[] = {
        {"frame 20", {"frame", "20"}, "20", "20"},
        {"frame", {"frame"}, "", ""},
        {"  frames  3\t16  # a run", {"frames", "3", "16"}, "3\t16", " 3\t16  # a run"},
        {"down Left Ctrl # held", {"down", "Left", "Ctrl"}, "Left Ctrl", "Left Ctrl # held"},
        {"expect Messages [1, 2]", {"expect", "Messages", "[1,", "2]"}, "Messages [1, 2]", "Messages [1, 2]"},
        // '#' begins a comment only at the start of a word; in free text it is a character.
        {"type a # b  ", {"type", "a"}, "a", "a # b  "},
        {"type #", {"type"}, "", "#"},
        {"type  two", {"type", "two"}, "two", " two"},
        {"dump a#b.json", {"dump", "a#b.json"}, "a#b.json", "a#b.json"},
        {"frame#x", {"frame#x"}, "", ""},
        {"picture a b.png key=clFuchsia #the key", {"picture", "a", "b.png", "key=clFuchsia"}, "a b.png key=clFuchsia",
         "a b.png key=clFuchsia #the key"},
        // A carriage return before the line break belongs to the break; inside a line it is a blank.
        {"type x \r\n", {"type", "x"}, "x", "x "},
        {"frame\r20", {"frame", "20"}, "20", "20"},
    };
    for (const Case& c : cases) {
        const auto lines = kit::ReadScriptLines(c.text);
        ASSERT_EQ(lines.size(), 1u) << c.text;
        EXPECT_EQ(lines[0].number, 1) << c.text;
        EXPECT_EQ(lines[0].words, c.words) << c.text;
        EXPECT_EQ(lines[0].Command(), c.words[0]) << c.text;
        EXPECT_EQ(lines[0].rest, c.rest) << c.text;
        EXPECT_EQ(lines[0].text, c.free_text) << c.text;
    }
}

TEST(ScriptLine, PassesOverBlankAndCommentLinesAndCountsThem) {
    const auto lines = kit::ReadScriptLines("# a script\n\n   \n\t# indented\r\nseed 3\r\n#\nframe\n\nclose");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 5);
    EXPECT_EQ(lines[0].words, (std::vector<std::string>{"seed", "3"}));
    EXPECT_EQ(lines[1].number, 7);
    EXPECT_EQ(lines[2].number, 9);  // the last line needs no line break
    EXPECT_EQ(lines[2].Command(), "close");
    EXPECT_TRUE(kit::ReadScriptLines("").empty());
    EXPECT_TRUE(kit::ReadScriptLines("\n\n# only comments\n").empty());
}

}  // namespace
