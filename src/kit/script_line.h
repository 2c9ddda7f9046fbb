// The lines of the game's line-based text files (input scripts, archive manifests): one command a line, its
// words separated by blanks, and a '#' at the start of a word beginning a comment to the end of the line. A '#'
// inside a word is part of it ("a#b"), so names may hold one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kit {

struct ScriptLine {
    int number = 0;                  // counted from 1, blank and comment lines included, for error messages
    std::vector<std::string> words;  // never empty: words[0] is the command
    // What follows the command up to the comment, without the blanks around it: a key name of two words
    // ("Left Ctrl") as written.
    std::string rest;
    // What follows the command and one blank, to the end of the line as written: '#' and trailing blanks
    // included, for commands that take free text (`type`).
    std::string text;

    const std::string& Command() const { return words[0]; }
};

// The lines of `text` that hold a command; blank lines and lines holding only a comment are passed over. Lines
// end at "\n"; a "\r" before it belongs to the line break.
std::vector<ScriptLine> ReadScriptLines(std::string_view text);

}  // namespace kit
