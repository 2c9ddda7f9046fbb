/*
 * Decides where the game keeps its saved files and prepares that place. The program's folder is
 * used when it can be written and holds no installed marker. Otherwise a per-user folder is built
 * from XDG_DATA_HOME or HOME, created when needed, and given copies of the configuration and
 * players files from the program's folder. UserDataFolder only works out that path.
 * ChooseSavesFolder checks the marker, makes the folder, runs CopyDefault for each file, and sets
 * first_use when either copy was written.
 */
#include "app/saves_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "kit/atomic_file.h"
#include "kit/data_file.h"
#include "kit/file_error.h"
#include "kit/whole_file.h"
#include "state/configuration_file.h"
#include "state/players_file.h"

namespace app {

namespace {

// Passed to ReadWholeFile as the most bytes it may read of a default file: 1 << 20 is 1048576.
constexpr std::size_t kMaxSavedFileBytes = 1 << 20;

std::string AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset or relative value counts as absent: XDG_DATA_HOME=data gives an empty string, so
    // the caller falls back to HOME.
    if (!value || value[0] != '/') return {};
    return value;
}

// Copies `name` from the installed folder unless the user's folder has it; a file missing from both is left to
// the start-up's checks. Returns false when a copy fails.
bool CopyDefault(const std::string& from_dir, const std::string& to_dir, const char* name, bool* copied,
                 std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status does not follow links, so anything already at the target, even a dangling
    // link, counts as present and is never overwritten.
    if (fs::symlink_status(to_dir + name, ec).type() != fs::file_type::not_found) return true;
    try {
        const auto bytes = kit::ReadWholeFile(kit::DataFilePath(from_dir, name), kMaxSavedFileBytes);
        kit::WriteFileAtomically(to_dir + name, std::span<const std::uint8_t>(bytes));
        *copied = true;
    } catch (const kit::FileError& e) {
        // A default missing from the program's folder is no error here.
        if (e.Missing()) return true;
        *error = e.what();
        return false;
    }
    return true;
}

}  // namespace

std::string UserDataFolder() {
    std::string base = AbsoluteFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = AbsoluteFromEnvironment("HOME");
        if (home.empty()) return {};
        base = home + "/.local/share";
    }
    // XDG_DATA_HOME=/x gives /x/brambulon/, and with no usable XDG_DATA_HOME, HOME=/h gives
    // /h/.local/share/brambulon/.
    if (base.back() != '/') base += '/';
    return base + "brambulon/";
}

bool ChooseSavesFolder(const std::string& program_dir, SavesFolder* out, std::string* error) {
    std::error_code marker_error;
    const bool installed = std::filesystem::exists(program_dir + kInstalledMarkerName, marker_error);
    if (!installed && ::access(program_dir.c_str(), W_OK) == 0) {
        *out = SavesFolder{program_dir, false, ""};
        return true;
    }
    const std::string folder = UserDataFolder();
    if (folder.empty()) {
        *error = "the program's folder " + program_dir +
                 " " + (installed ? "is an installed copy" : "cannot be written") + ", and neither XDG_DATA_HOME nor HOME names a folder for the players and settings";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        *error = "cannot make the folder " + folder;
        return false;
    }
    bool copied = false;
    // A failed configuration copy stops before the players file; both calls share `copied`, so
    // either copy marks first use.
    if (!CopyDefault(program_dir, folder, state::kConfigurationFileName, &copied, error) ||
        !CopyDefault(program_dir, folder, state::kPlayersFileName, &copied, error))
        return false;
    *out = SavesFolder{folder, copied, installed ? "is an installed copy" : "cannot be written"};
    return true;
}

}  // namespace app
