// The text sources of a level set: one file per level and a set file listing them in order.
//
// A level file, one field a line ('#' starts a comment line outside the map):
//   name: "First steps"          the level name (strings are quoted; \" \\ and \xNN escape a byte)
//   tileset: "computer.dxg"      the tile-set archive beside the program
//   size: 20 12                  width and height, 0..99 each
//   infotrons: 0                 infotrons needed to open the exit; 0: every infotron of the level
//   start: 2 3                   the player's start cell, row and column (or '@' in the map)
//   start-xy: 100 95             or the start in world pixels, for a start off a cell's centre
//   reserved: 0                  the record's reserved integer, when not 0
//   map:                         then exactly `height` lines of `width` characters (see legend.h)
//   cell 3 7 code=90 layer=101 pattern=2 spare=1
//                                after the map: a cell's code when its character is '?', and its layer
//                                (default 100), pattern base (default 0) or spare word (default 0)
// The set file, "levelset.txt":
//   title: "Brambulon"  reserved: 0 (when not 0)  and one `level: FILE` line per level, in order.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "level/level_record.h"

namespace level {

inline constexpr const char* kSetFileName = "levelset.txt";

// "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SetSource {
    std::string Title;
    std::int32_t Reserved = 0;
    std::vector<std::string> LevelFiles;
    friend bool operator==(const SetSource&, const SetSource&) = default;
};

// Both check everything a level set file cannot hold or the game refuses.
LevelRecord ParseLevelSource(std::string_view text, const std::string& file_name);
SetSource ParseSetSource(std::string_view text, const std::string& file_name);

// The standard text: what decompile writes, and what parsing gives back unchanged.
std::string FormatLevelSource(const LevelRecord& record);
std::string FormatSetSource(const SetSource& set);

// The file decompile writes level k (1-based) to: "07-boulders-roll.level", from the level's name.
std::string LevelFileName(int k, const std::string& level_name);
// The file of a set's last level, which stands for the end of the set: it has no place number, so that levels
// added before it do not rename it.
inline constexpr const char* kEndLevelFileName = "end.level";

}  // namespace level
