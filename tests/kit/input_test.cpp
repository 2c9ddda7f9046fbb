/*
 * Checks how TDXInput turns the keys held in a KeyboardState into input states on each Update, and
 * which keys give which state. A state that a screen removes stays removed while any of its keys
 * is held, and enters again only on a fresh press. KeyFromName maps script key names to key codes.
 */
#include "kit/input.h"

#include <gtest/gtest.h>

namespace {

using kit::InputState;

TEST(TDXInput, AStateEntersOnAPressLeavesOnReleaseAndIsNotPutBackOnceConsumed) {
    kit::TDXInput input;
    kit::KeyboardState keys;
    keys.Press(kit::keys::kRight);
    input.Update(keys);
    EXPECT_TRUE(input.Has(InputState::kRight));
    input.Remove(InputState::kRight);  // consumed by a screen
    // The right key is still held, but consuming the state sticks until the key is released.
    input.Update(keys);
    EXPECT_FALSE(input.Has(InputState::kRight));
    // A second key of the same state held meanwhile is not a new press either.
    keys.Press('l');
    input.Update(keys);
    EXPECT_FALSE(input.Has(InputState::kRight));
    keys.Release(kit::keys::kRight);
    keys.Release('l');
    // This Update with no keys held is needed before the next press counts as new.
    input.Update(keys);
    keys.Press(kit::keys::kKp6);
    input.Update(keys);
    EXPECT_TRUE(input.Has(InputState::kRight));
    // Added by the game while no key is down: stays until a press and release of its keys.
    input.Add(InputState::kButton1);
    input.Update(keys);
    EXPECT_TRUE(input.Has(InputState::kButton1));
    keys.Press('z');
    // Pressing z does not clear the added state. Only the release after it does.
    input.Update(keys);
    keys.Release('z');
    input.Update(keys);
    EXPECT_FALSE(input.Has(InputState::kButton1));
}

TEST(TDXInput, KeyAssignmentOfEveryState) {
    struct Case {
        kit::Key key;
        InputState state;
    };
    const Case cases[] = {
        {'k', InputState::kUp},          {kit::keys::kUp, InputState::kUp},       {kit::keys::kKp8, InputState::kUp},
        {'j', InputState::kDown},        {kit::keys::kDown, InputState::kDown},   {kit::keys::kKp2, InputState::kDown},
        {'h', InputState::kLeft},        {kit::keys::kLeft, InputState::kLeft},   {kit::keys::kKp4, InputState::kLeft},
        {'l', InputState::kRight},       {kit::keys::kRight, InputState::kRight}, {kit::keys::kKp6, InputState::kRight},
        {'z', InputState::kButton1},     {kit::keys::kSpace, InputState::kButton1},
        {'x', InputState::kButton2},     {kit::keys::kReturn, InputState::kButton2},
        {kit::keys::kF2, InputState::kButton9},
    };
    // A fresh input and keyboard per case ensures that only this key's state is checked, and the
    // inner loop requires every other state to be off.
    for (const Case& c : cases) {
        kit::TDXInput input;
        kit::KeyboardState keys;
        keys.Press(c.key);
        input.Update(keys);
        for (int s = 0; s < static_cast<int>(InputState::kCount); ++s)
            EXPECT_EQ(input.Has(static_cast<InputState>(s)), static_cast<InputState>(s) == c.state)
                << kit::KeyName(c.key) << " state " << s;
    }
}

TEST(KeyNames, ScriptNamesMapToTheGamesKeys) {
    EXPECT_EQ(kit::KeyFromName("Right"), kit::keys::kRight);
    EXPECT_EQ(kit::KeyFromName("Left Ctrl"), kit::keys::kLCtrl);
    EXPECT_EQ(kit::KeyFromName("Page Up"), kit::keys::kPageUp);
    EXPECT_EQ(kit::KeyFromName("Return"), kit::keys::kReturn);
    // A letter name in capitals gives the lowercase character code.
    EXPECT_EQ(kit::KeyFromName("A"), 'a');
    EXPECT_EQ(kit::KeyFromName("="), '=');
    EXPECT_EQ(kit::KeyFromName("Keypad 8"), kit::keys::kKp8);
    // An unknown name gives kUnknown rather than an error.
    EXPECT_EQ(kit::KeyFromName("NoSuchKey"), kit::keys::kUnknown);
}

}  // namespace
