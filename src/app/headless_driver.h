// Runs the whole program with no window and no audio device, fed by an input script (one command a line).
#pragma once

#include <cstdint>
#include <string>

#include "app/saves_folder.h"

namespace app {

// Returns the program's exit status: 0, or 1 after printing a clear message on standard error (unreadable
// script, unknown command, failed expect or wait-screen, a file that cannot be written).
// start_level K (1 or more) starts level K of the configured set right after start-up, as the player screen
// would: the program switches to the level-start screen with CurrentLevel K. 0 starts on the intro.
// record_path, when not empty, receives the run as a recorded session (see SessionRecorder).
// saves: where the players and settings are kept, program_dir when its path is empty.
int RunHeadless(const std::string& script_path, const std::string& program_dir, std::int32_t start_level = 0,
                const std::string& record_path = {}, const SavesFolder& saves = {});

}  // namespace app
