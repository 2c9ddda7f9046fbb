// Finding a data file in the program's folder: names are matched without regard to case, as on the system the
// game's data were first made for, so "Computer.dxg" finds "computer.dxg".
#pragma once

#include <string>

namespace kit {

// The path of `name` inside `folder` (which ends with a separator): the exact name when such a file exists,
// else the first entry whose name differs only in the case of ASCII letters, else the exact name (so that the
// caller's error names what was asked for).
std::string DataFilePath(const std::string& folder, const std::string& name);

}  // namespace kit
