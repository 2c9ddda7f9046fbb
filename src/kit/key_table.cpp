/*
 * Maps key names to key codes and back through one fixed table, with printable characters named by
 * themselves. Both directions search the table first and only then fall back to the single
 * character, so a name in the table wins over a one-letter reading.
 */
#include "kit/key_table.h"

#include <cctype>
#include <utility>

namespace kit {

namespace {

using keys::kScancodeBit;

struct Named {
    Key key;
    std::string_view name;
};

// Both directions search from the top, so for a key or a name listed twice the first entry is
// used.
constexpr Named kNamed[] = {
    {keys::kBackspace, "Backspace"}, {keys::kTab, "Tab"}, {keys::kReturn, "Return"}, {keys::kEscape, "Escape"},
    {keys::kSpace, "Space"}, {127, "Delete"},
    {kScancodeBit | 58, "F1"}, {kScancodeBit | 59, "F2"}, {kScancodeBit | 60, "F3"}, {kScancodeBit | 61, "F4"},
    {kScancodeBit | 62, "F5"}, {kScancodeBit | 63, "F6"}, {kScancodeBit | 64, "F7"}, {kScancodeBit | 65, "F8"},
    {kScancodeBit | 66, "F9"}, {kScancodeBit | 67, "F10"}, {kScancodeBit | 68, "F11"}, {kScancodeBit | 69, "F12"},
    {kScancodeBit | 57, "CapsLock"}, {kScancodeBit | 72, "Pause"}, {kScancodeBit | 73, "Insert"},
    {kScancodeBit | 74, "Home"}, {keys::kPageUp, "PageUp"}, {kScancodeBit | 77, "End"},
    {keys::kPageDown, "PageDown"}, {keys::kRight, "Right"}, {keys::kLeft, "Left"}, {keys::kDown, "Down"},
    {keys::kUp, "Up"}, {kScancodeBit | 83, "Numlock"}, {kScancodeBit | 84, "Keypad /"},
    {kScancodeBit | 85, "Keypad *"}, {kScancodeBit | 86, "Keypad -"}, {kScancodeBit | 87, "Keypad +"},
    {keys::kKpEnter, "Keypad Enter"}, {kScancodeBit | 89, "Keypad 1"}, {keys::kKp2, "Keypad 2"},
    {kScancodeBit | 91, "Keypad 3"}, {keys::kKp4, "Keypad 4"}, {kScancodeBit | 93, "Keypad 5"},
    {keys::kKp6, "Keypad 6"}, {kScancodeBit | 95, "Keypad 7"}, {keys::kKp8, "Keypad 8"},
    {kScancodeBit | 97, "Keypad 9"}, {kScancodeBit | 98, "Keypad 0"}, {kScancodeBit | 99, "Keypad ."},
    {keys::kLCtrl, "Left Ctrl"}, {keys::kLShift, "Left Shift"}, {keys::kLAlt, "Left Alt"},
    {kScancodeBit | 227, "Left GUI"}, {keys::kRCtrl, "Right Ctrl"}, {keys::kRShift, "Right Shift"},
    {keys::kRAlt, "Right Alt"}, {kScancodeBit | 231, "Right GUI"},
};

// Compares byte by byte, ignoring letter case, so "f2" and "F2" both find kScancodeBit | 59.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Keys that type a printable character are named by it, letters in capitals.
bool Printable(Key key) { return key > 32 && key < 127 && !(key >= 'A' && key <= 'Z'); }

}  // namespace

Key KeyFromTableName(std::string_view name) {
    for (const Named& n : kNamed)
        if (SameName(n.name, name)) return n.key;
    if (name.size() == 1) {
        // Lowered first because printable key codes are lower-case, so "A" gives 'a'. Space and
        // Delete fall outside Printable and are found only through the table.
        const Key c = std::tolower(static_cast<unsigned char>(name[0]));
        if (Printable(c)) return c;
    }
    return keys::kUnknown;
}

std::string TableKeyName(Key key) {
    for (const Named& n : kNamed)
        if (n.key == key) return std::string(n.name);
    // Letters come back in capitals, so 'a' gives "A"; other printable keys, such as '=', come
    // back as themselves.
    if (Printable(key)) return std::string(1, static_cast<char>(std::toupper(key)));
    // Upper-case codes and any other key the table lacks get an empty name.
    return {};
}

}  // namespace kit
