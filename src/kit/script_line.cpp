/*
 * Breaks script text into numbered lines and each line into blank-separated words. ReadScriptLines
 * cuts at '\n', drops a '\r' before it and passes each line to ReadLine, which stops at a word
 * starting with '#' and keeps only lines with a command.
 */
#include "kit/script_line.h"

namespace kit {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Fills `line` from one line of text without its line break; false when the line holds no command.
bool ReadLine(std::string_view raw, ScriptLine& line) {
    std::size_t i = 0;
    std::size_t after_command = 0;
    while (true) {
        while (i < raw.size() && IsBlank(raw[i])) ++i;
        if (i == raw.size() || raw[i] == '#') break;
        const std::size_t start = i;
        while (i < raw.size() && !IsBlank(raw[i])) ++i;
        line.words.emplace_back(raw.substr(start, i - start));
        if (line.words.size() == 1) after_command = i;
    }
    if (line.words.empty()) return false;
    // Example: "key Left Ctrl # x" gives after_command 3 and i at the '#', so rest is "Left Ctrl"
    // and text, skipping the blank after the command, is "Left Ctrl # x".
    line.rest = TrimBlanks(raw.substr(after_command, i - after_command));
    line.text = after_command < raw.size() ? raw.substr(after_command + 1) : std::string_view();
    return true;
}

}  // namespace

std::vector<ScriptLine> ReadScriptLines(std::string_view text) {
    std::vector<ScriptLine> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before the blank check, so numbers match the file's lines.
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        ScriptLine line;
        line.number = number;
        if (ReadLine(raw, line)) lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace kit
