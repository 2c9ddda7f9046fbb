// The start of the level a script names (`level K`, or --level): for a replay of one level run, the player who
// played it and the keys he held as it began, once the level is seen to be the one it was recorded on.
#pragma once

#include <cstdint>
#include <string>

#include "app/main_form.h"
#include "app/script_text.h"

namespace app {

// The text a replay whose level has changed since it was recorded is refused with.
std::string ChangedLevelText(std::int32_t level, const std::string& level_set);

// Switches the form to the start of `level` as the player screen would. With the header's level fingerprint, a
// level of the form's level set that differs from it (or cannot be read) is refused: false with the reason, and
// nothing changed.
bool StartScriptLevel(TMainForm& form, const Header& header, std::int32_t level, std::string& refused);

}  // namespace app
