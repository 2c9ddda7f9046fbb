#include "kit/key_table.h"

#include <gtest/gtest.h>

#include "kit/keys.h"

namespace {

// The browser build names keys from the table; scripts and recordings must read the same as on the desktop,
// where SDL2 names them.
TEST(KeyTable, NamesEveryKeyAsSdlDoes) {
    std::vector<std::string> names = {"Backspace", "Tab", "Return", "Escape", "Space", "Delete", "CapsLock",
                                      "Pause", "Insert", "Home", "PageUp", "End", "PageDown", "Right", "Left",
                                      "Down", "Up", "Numlock", "Keypad /", "Keypad *", "Keypad -", "Keypad +",
                                      "Keypad Enter", "Keypad .", "Left Ctrl", "Left Shift", "Left Alt",
                                      "Left GUI", "Right Ctrl", "Right Shift", "Right Alt", "Right GUI"};
    for (int i = 1; i <= 12; ++i) names.push_back("F" + std::to_string(i));
    for (int i = 0; i <= 9; ++i) names.push_back("Keypad " + std::to_string(i));
    for (char c = 33; c < 127; ++c)
        if (!(c >= 'a' && c <= 'z')) names.emplace_back(1, c);
    for (const std::string& name : names) {
        const kit::Key key = kit::KeyFromName(name);
        ASSERT_NE(key, kit::keys::kUnknown) << name;
        EXPECT_EQ(kit::KeyFromTableName(name), key) << name;
        EXPECT_EQ(kit::TableKeyName(key), kit::KeyName(key)) << name;
    }
    // Any letter case, as SDL takes it; unknown names and keys give nothing.
    EXPECT_EQ(kit::KeyFromTableName("left ctrl"), kit::keys::kLCtrl);
    EXPECT_EQ(kit::KeyFromTableName("a"), 'a');
    EXPECT_EQ(kit::KeyFromTableName("Hyper"), kit::keys::kUnknown);
    EXPECT_EQ(kit::KeyFromTableName(""), kit::keys::kUnknown);
    EXPECT_EQ(kit::TableKeyName(kit::keys::kUnknown), "");
}

}  // namespace
