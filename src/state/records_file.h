// The records file "playersrecords.txt", kept beside the players file: text, a version line, then one line per
// player, level and kind of run (clean or rewound) with its attempts, wins, best time, the day of the best and the
// best run's replay file. Written when the players file is written; a damaged one is set aside, never the players
// file.
//
//   Brambulon records 1
//   Anna<TAB>Brambulon.lev<TAB>3<TAB>clean<TAB>4<TAB>2<TAB>9460<TAB>2026-12-14<TAB>Brambulon-003-Anna-5c1d02e7.replay
//
// Names and file names are written with every byte below 32, the byte 127 and "%" as "%XX" (two hex digits), so
// a tab never stands inside a field; an empty field is written "-" (and a field that is "-" itself as "%2D").
#pragma once

#include <string>
#include <string_view>

#include "state/records.h"

namespace state {

inline constexpr const char* kRecordsFileName = "playersrecords.txt";
inline constexpr const char* kRecordsVersionLine = "Brambulon records 1";
// The best runs' replays lie in this folder beside the records file.
inline constexpr const char* kReplaysFolderName = "replays";

// All or nothing: a file without the version line, a line without its nine fields, a number or a date that does
// not read, a level outside 1..1000, more wins than attempts, a best time without a win (or a win without one),
// a replay name that is not a plain file name, or one entry twice throws StateError naming the file and the line.
Records ParseRecords(std::string_view text, const std::string& file_name);
std::string FormatRecords(const Records& records);

struct RecordsRead {
    Records records;
    // Set when the file was damaged: what was wrong, and where the file now lies (the records start empty).
    std::string damage;
    std::string set_aside_as;
};

// `folder` + "playersrecords.txt": no file gives no records. A file that cannot be read or parsed is renamed to
// "playersrecords.txt.damaged" (".damaged-2", "-3" ... when that is taken) and reported in the result; it is
// never removed, and nothing else in the folder is touched.
RecordsRead ReadRecordsFile(const std::string& folder);
// Replaces the file safely (the old one stays whole until the new one is complete); throws StateError.
void WriteRecordsFile(const std::string& folder, const Records& records);

}  // namespace state
