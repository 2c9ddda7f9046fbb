// Where the players file, the configuration and the screenshots are kept: beside the data when the program's
// folder can be written (a build, an unpacked copy), else in the user's own data folder, set up there from the
// installed files the first time. An installed copy (`cmake --install`, the Debian package) always uses the
// user's folder, even when run by someone who could write the program's folder: a player's files never land in
// /usr, where the package manager would overwrite or leave them behind.
#pragma once

#include <string>

namespace app {

// The file that `cmake --install` puts beside an installed program to say it is one.
inline constexpr const char* kInstalledMarkerName = "brambulon.installed";

// Shown on screen the first time the user's folder is used.
inline constexpr int kSavesMovedMessage = 40;

struct SavesFolder {
    std::string path;        // ends with a separator
    bool first_use = false;  // the user's folder was set up just now: say so once
    const char* why = "";    // why the user's folder is used: "is an installed copy" or "cannot be written"
};

// The user's data folder for the game: $XDG_DATA_HOME/brambulon/, or ~/.local/share/brambulon/ when that is not
// set or not an absolute path (as the XDG rules say); empty when neither it nor HOME gives an absolute path.
std::string UserDataFolder();

// program_dir's own folder when it can be written and holds no installed marker; else the user's data folder, made if need be, with the
// configuration (and the players file, if there is one) copied from program_dir when it has none yet. Returns
// false with the reason in `error` when there is no such folder or it cannot be set up.
bool ChooseSavesFolder(const std::string& program_dir, SavesFolder* out, std::string* error);

}  // namespace app
