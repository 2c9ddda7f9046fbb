// Key names in the browser build, from the table of SDL2's names (kit/key_table.h).
#include "kit/key_table.h"
#include "kit/keys.h"

namespace kit {

Key KeyFromName(std::string_view name) {
    const Key key = KeyFromTableName(name);
    if (key != keys::kUnknown) return key;
    // Also take names written with a blank between their words, as "Page Up" for "PageUp".
    std::string joined;
    for (char c : name)
        if (c != ' ') joined += c;
    return KeyFromTableName(joined);
}

std::string KeyName(Key key) { return TableKeyName(key); }

}  // namespace kit
