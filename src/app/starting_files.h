// The saved files a session starts from, as bytes: a recording carries them so that its replay starts from the
// same players and settings wherever it runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct StartingFiles {
    std::optional<std::vector<std::uint8_t>> Players;  // nullopt: there was no players file
    std::vector<std::uint8_t> Configuration;
};

// Both files of `folder` as they are now; nullopt when one of them cannot be read, which start-up then reports
// in its own words.
std::optional<StartingFiles> ReadStartingFiles(const std::string& folder);

}  // namespace app
