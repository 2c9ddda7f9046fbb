#pragma once

#include <string>

namespace kit {

// The folder of the running program file, ending with a separator; the current folder if it cannot be found.
std::string ProgramFolder();

}  // namespace kit
