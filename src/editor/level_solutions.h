// A level's solution: an input script that plays the level from its start to the exit through the headless game,
// kept by the editor from a won test run and written beside the level's text source when the set is saved
// ("07-boulders-roll.solution.script" beside "07-boulders-roll.level"), as the standard set keeps its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace editor {

struct LevelSolution {
    // The script after its `level` line, which the set's order decides only when it is written: the run's seed
    // and the level's fingerprint, the keys held as it began, then every event and frame and the checks that it
    // won.
    std::string Script;
    // The fingerprint (level::LevelHash) of the level the run won: a level that differs from it is not the one
    // the script plays, and the script is stale.
    std::uint64_t LevelHash = 0;
};

// The file of level k's solution in a set of `count` levels: its source's name, ".solution.script" for ".level".
std::string SolutionFileName(std::int32_t k, std::int32_t count, const std::string& level_name);

// The whole script as written for level k: a line saying what it is and how to play it, `level k`, the rest.
std::string SolutionText(std::int32_t k, const std::string& level_name, const LevelSolution& solution);

// Writes the solution of level k into dir atomically (dir is made if needed); FileError when it cannot.
void WriteSolution(const std::filesystem::path& dir, std::int32_t k, std::int32_t count, const std::string& level_name,
                   const LevelSolution& solution);

}  // namespace editor
