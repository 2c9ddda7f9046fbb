// The names the editor gives tile codes, for its status line and palette.
#pragma once

#include <cstdint>
#include <string_view>

namespace editor {

// A short name for any code ("boulder", "port right", "wall 42"); "code N" for one no level holds.
std::string_view TileName(std::int32_t code);

}  // namespace editor
