// A level set as a folder of text sources: levelset.txt and one .level file per level. The level tool compiles
// and decompiles through these, and the level editor saves each level's source beside the level-set file.
#pragma once

#include <filesystem>

#include "level/level_record.h"

namespace level {

// The set described by dir/levelset.txt and the level files it names. Throws SourceError naming the file and
// line of the first problem.
LevelSetRecord ReadLevelSources(const std::filesystem::path& dir);

// Writes dir/levelset.txt and one file per level (LevelFileName; the last one kEndLevelFileName), each
// atomically, creating dir if needed.
void WriteLevelSources(const LevelSetRecord& set, const std::filesystem::path& dir);

// The whole text file at `path`; SourceError when it cannot be read.
std::string ReadSourceText(const std::filesystem::path& path);

}  // namespace level
