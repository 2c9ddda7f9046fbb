// The game's state as one JSON object whose keys are the game's own variable names, for input scripts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"

namespace app {

// Top-level keys in order, each with its value as JSON text.
using StateDump = std::vector<std::pair<std::string, std::string>>;

StateDump DumpState(const TMainForm& form);
std::string DumpToJson(const StateDump& dump);

}  // namespace app
