// A level set as a folder of text sources: levelset.txt and one .level file per level. The level tool compiles
// and decompiles through these, and the level editor saves each level's source beside the level-set file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "level/level_record.h"

namespace level {

// The set described by dir/levelset.txt and the level files it names. Throws SourceError naming the file and
// line of the first problem.
LevelSetRecord ReadLevelSources(const std::filesystem::path& dir);

// Writes dir/levelset.txt and one file per level (SourceFileName), each atomically, creating dir if needed.
void WriteLevelSources(const LevelSetRecord& set, const std::filesystem::path& dir);

// The source file of level k (1-based) of a set of `count` levels: LevelFileName, the last one kEndLevelFileName.
std::string SourceFileName(std::int32_t k, std::int32_t count, const std::string& level_name);

// The whole text file at `path`; SourceError when it cannot be read.
std::string ReadSourceText(const std::filesystem::path& path);

}  // namespace level
