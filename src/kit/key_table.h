// The names of the keys the game and its scripts use, as SDL2 names them, for a build without SDL2 (the
// browser's): scripts and recordings read the same on both. A test holds the table to SDL2's own names.
#pragma once

#include <string>
#include <string_view>

#include "kit/keys.h"

namespace kit {

// The key of a name, any letter case; kUnknown if the table has none.
Key KeyFromTableName(std::string_view name);
// The name of a key; empty if the table has none.
std::string TableKeyName(Key key);

}  // namespace kit
