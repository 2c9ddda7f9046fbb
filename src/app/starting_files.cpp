#include "app/starting_files.h"

#include "kit/data_file.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "state/configuration_file.h"
#include "state/players_file.h"

namespace app {

namespace {
// Far more than either file can hold; only a bound on what a damaged file can make us allocate.
constexpr std::size_t kMaxSavedFileBytes = 1 << 20;
}  // namespace

std::optional<StartingFiles> ReadStartingFiles(const std::string& folder) {
    StartingFiles files;
    try {
        files.Configuration =
            kit::ReadWholeFile(kit::DataFilePath(folder, state::kConfigurationFileName), kMaxSavedFileBytes);
    } catch (const kit::FileError&) {
        return std::nullopt;
    }
    try {
        files.Players = kit::ReadWholeFile(kit::DataFilePath(folder, state::kPlayersFileName), kMaxSavedFileBytes);
    } catch (const kit::FileError& e) {
        if (!e.Missing()) return std::nullopt;
    }
    return files;
}

}  // namespace app
