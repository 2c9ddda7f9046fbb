/*
 * Writes a level's solution next to its source. SolutionFileName derives the name from the source
 * file name, and SolutionText adds a two-line header and a `level k` line before the stored
 * script. WriteSolution creates the directory, then writes that text in one atomic replace.
 */
#include "editor/level_solutions.h"

#include <string_view>

#include "kit/atomic_file.h"
#include "level/level_source_files.h"

namespace editor {

std::string SolutionFileName(std::int32_t k, std::int32_t count, const std::string& level_name) {
    std::string name = level::SourceFileName(k, count, level_name);
    constexpr std::string_view kLevel = ".level";
    // E.g. "07-boulders-roll.level" becomes "07-boulders-roll.solution.script"; a name without the
    // suffix simply gains the new one.
    if (name.ends_with(kLevel)) name.erase(name.size() - kLevel.size());
    return name + ".solution.script";
}

std::string SolutionText(std::int32_t k, const std::string& level_name, const LevelSolution& solution) {
    std::string text = "# Level " + std::to_string(k) + ", " + level_name +
                       ": a won test run kept in the level editor. Play it on the level set it was saved with:\n"
                       "# brambulon --headless --script FILE [--data DIR]\n";
    text += "level " + std::to_string(k) + "\n";
    return text + solution.Script;
}

void WriteSolution(const std::filesystem::path& dir, std::int32_t k, std::int32_t count, const std::string& level_name,
                   const LevelSolution& solution) {
    std::filesystem::create_directories(dir);
    const std::string text = SolutionText(k, level_name, solution);
    kit::WriteFileAtomically((dir / SolutionFileName(k, count, level_name)).string(), text);
}

}  // namespace editor
