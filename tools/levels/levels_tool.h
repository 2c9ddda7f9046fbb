// brambulon-levels: compile text level sources into a level-set file, decompile one back, list its levels.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "level/level_record.h"

namespace levels {

// One line per level: number, size, tile set, infotrons needed, name, and how many of the codes that shape
// play it holds.
std::string ListLevels(const level::LevelSetRecord& set);

// Checks the levels of a level set file, a source folder (with levelset.txt) or one .level source: one line per
// fault naming the level, then a summary. Returns 1 when any fault was found, else 0. A source that does not
// compile is that level's fault.
int CheckLevels(const std::filesystem::path& path, std::ostream& out);

// The command line (without the program name); returns the exit status. Errors go to `err`, each naming the
// file and what is wrong.
int RunLevelsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace levels
