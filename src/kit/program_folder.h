#pragma once

#include <string>

namespace kit {

// The folder of the running program file, ending with a separator; empty if it cannot be found (the working
// folder is never taken instead: the data files lie beside the program, wherever it is started from).
std::string ProgramFolder();

}  // namespace kit
