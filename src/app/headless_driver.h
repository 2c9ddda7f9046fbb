// Runs the whole program with no window and no audio device, fed by an input script (one command a line).
#pragma once

#include <string>

namespace app {

// Returns the program's exit status: 0, or 1 after printing a clear message on standard error (unreadable
// script, unknown command, failed expect or wait-screen, a file that cannot be written).
int RunHeadless(const std::string& script_path, const std::string& program_dir);

}  // namespace app
