/*
 * Reads and writes a level set as a folder of text. The set file gives the title, the reserved
 * value and the level files in order, and each level file is parsed or formatted on its own.
 * Reading takes the set file first, then each named level in the listed order. Writing runs the
 * other way: every level file before the set file that names them.
 */
#include "level/level_source_files.h"

#include <fstream>
#include <sstream>

#include "kit/atomic_file.h"
#include "level/level_source.h"

namespace level {

namespace fs = std::filesystem;

std::string ReadSourceText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path.string() + ": cannot be read");
    std::ostringstream text;
    // Streaming the whole buffer in binary mode hands the parser the bytes unchanged, line endings
    // included.
    text << in.rdbuf();
    return text.str();
}

LevelSetRecord ReadLevelSources(const fs::path& dir) {
    const fs::path set_path = dir / kSetFileName;
    const SetSource source = ParseSetSource(ReadSourceText(set_path), set_path.string());
    LevelSetRecord set;
    set.Title = source.Title;
    set.Reserved = source.Reserved;
    for (const std::string& file : source.LevelFiles) {
        const fs::path path = dir / file;
        set.Levels.push_back(ParseLevelSource(ReadSourceText(path), path.string()));
    }
    return set;
}

std::string SourceFileName(std::int32_t k, std::int32_t count, const std::string& level_name) {
    // The last level is never played (choosing it shows the closing page): it stands for the end of the set,
    // and keeps its name while levels are added before it.
    return k == count ? std::string(kEndLevelFileName) : LevelFileName(k, level_name);
}

void WriteLevelSources(const LevelSetRecord& set, const fs::path& dir) {
    fs::create_directories(dir);
    SetSource source;
    source.Title = set.Title;
    source.Reserved = set.Reserved;
    for (std::size_t k = 0; k < set.Levels.size(); ++k) {
        // k is 1-based and compared with the level count, so only the last level is named
        // kEndLevelFileName; with 3 levels, k = 3 gets it.
        const std::string file = SourceFileName(static_cast<std::int32_t>(k + 1),
                                                static_cast<std::int32_t>(set.Levels.size()), set.Levels[k].Title);
        kit::WriteFileAtomically((dir / file).string(), FormatLevelSource(set.Levels[k]));
        source.LevelFiles.push_back(file);
    }
    // Written last, so the set file never names a level file that has not yet been written.
    kit::WriteFileAtomically((dir / kSetFileName).string(), FormatSetSource(source));
}

}  // namespace level
