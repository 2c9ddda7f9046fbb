// An input script read into lines, and its opening lines: where the clock starts, the level to start on, the
// display's mode, the saved files a recorded session or a replay starts from, and what a replay of one level run
// needs besides (the player, the keys held as the level began, the level's fingerprint).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/starting_files.h"
#include "kit/keys.h"

namespace app {

struct Line {
    int number = 0;
    std::string command;
    std::vector<std::string> args;  // words after the command
    std::string rest;               // after the command, comment removed; for `type`, the text as written
};

// The text of `type` runs to the end of its line, '#' and trailing blanks included.
std::vector<Line> ParseScript(std::string_view text);

struct Header {
    std::uint64_t seed = 1;
    std::int32_t start_level = 0;
    bool windowed = false;
    std::optional<StartingFiles> files;
    // A replay of one level run: the player who played it (0: the first, as at every start), the keys held and
    // the held flags of Space and Ctrl as the level began, and the level's fingerprint (LevelHash).
    std::int32_t player = 0;
    std::vector<kit::Key> held_keys;
    bool space_held = false;
    bool ctrl_held = false;
    std::optional<std::uint64_t> level_hash;
};

// Reads the header from the first lines; `first` becomes the index of the first other line. False after printing
// a message naming the script and the line on standard error.
bool ReadHeader(const std::string& script_path, const std::vector<Line>& lines, Header& header, std::size_t& first);

std::optional<long long> ParseInt(const std::string& s);

}  // namespace app
