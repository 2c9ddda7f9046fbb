// Par times: how long a good run of each level takes. A level set may have a par file beside it, of the same name
// with ".par" for its extension ("Brambulon.par" beside "Brambulon.lev"), so the level-set file stays as it is; a
// set without one has no par. The standard set's file is made at build time from the table of
// data/levels/README.md, where the par times are kept with the notes on each level.
//
//   # any comment
//   1 0:09.9
//   2 0:10.2
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kit/one_based.h"
#include "level/level_set.h"

namespace level {

// Level k's par in milliseconds, 0 for none.
using ParTimes = kit::OneBased<std::int64_t, kMaxLevels>;

// "M:SS", "M:SS.T", "M:SS.TT" or "M:SS.TTT" in milliseconds; nullopt for anything else (seconds 60 or more too).
std::optional<std::int64_t> ParsePlayTime(std::string_view text);
// A play time as the game writes it: minutes, seconds and hundredths, "1:02.35" (cut, never rounded up).
std::string FormatPlayTime(std::int64_t ms);

// "Brambulon.lev" -> "Brambulon.par": the name with its last extension (if any) replaced.
std::string ParFileNameFor(std::string_view level_set_name);

// The par times the text gives. Throws LevelError naming the file and the line for a line that is not a level
// number from 1 to 100 and a time.
ParTimes ParseParTimes(std::string_view text, const std::string& file_name);
std::string FormatParTimes(const ParTimes& par, std::string_view comment);

// The par times of the set `level_set_name` in `folder`: none when it has no par file. A par file that cannot be
// read throws LevelError.
ParTimes ReadParFile(const std::string& folder, std::string_view level_set_name);

// The par column of a level table in Markdown (the first cell a level number, the last its par time, as in
// data/levels/README.md); rows whose par is not a time ("-") are left out.
ParTimes ParTimesFromTable(std::string_view markdown);

}  // namespace level
