/*
 * Tracks held keys as a small list in press order and turns them, once per frame, into the input
 * states the game reads. KeyboardState is fed by key events. ModifiersAfter and TDXInput::Update
 * only read it; Update compares each state's keys with the previous frame, so only changes between
 * none down and some down alter the game's set.
 */
#include "kit/input.h"

#include <algorithm>

namespace kit {

void KeyboardState::Press(Key key) {
    // A repeated press is ignored, and a press beyond 64 held keys is dropped.
    if (IsDown(key) || count_ == kMaxHeld) return;
    held_[static_cast<std::size_t>(count_++)] = key;
}

void KeyboardState::Release(Key key) {
    auto end = held_.begin() + count_;
    auto it = std::find(held_.begin(), end, key);
    if (it == end) return;
    // Shifts the later keys down by one, keeping the press order that HeldKey reports.
    std::copy(it + 1, end, it);
    --count_;
}

bool KeyboardState::IsDown(Key key) const {
    return std::find(held_.begin(), held_.begin() + count_, key) != held_.begin() + count_;
}

Modifiers ModifiersAfter(const KeyboardState& keyboard, Key key, bool down) {
    // Works on a copy, so the caller's state is unchanged.
    KeyboardState after = keyboard;
    down ? after.Press(key) : after.Release(key);
    using namespace keys;
    return Modifiers{after.IsDown(kLAlt) || after.IsDown(kRAlt), after.IsDown(kLCtrl) || after.IsDown(kRCtrl),
                     after.IsDown(kLShift) || after.IsDown(kRShift)};
}

TDXInput::TDXInput() : assignment_(DefaultAssignment()) {}

TDXInput::Assignment TDXInput::DefaultAssignment() {
    Assignment a{};
    auto set = [&a](InputState s, Key k1, Key k2 = keys::kUnknown, Key k3 = keys::kUnknown,
                    Key k4 = keys::kUnknown) { a[static_cast<std::size_t>(s)] = {k1, k2, k3, k4}; };
    set(InputState::kUp, 'k', keys::kUp, keys::kKp8, keys::kPadUp);
    set(InputState::kDown, 'j', keys::kDown, keys::kKp2, keys::kPadDown);
    set(InputState::kLeft, 'h', keys::kLeft, keys::kKp4, keys::kPadLeft);
    set(InputState::kRight, 'l', keys::kRight, keys::kKp6, keys::kPadRight);
    set(InputState::kButton1, 'z', keys::kSpace);
    set(InputState::kButton2, 'x', keys::kReturn);
    set(InputState::kButton9, keys::kF2);
    return a;
}

void TDXInput::Update(const KeyboardState& keyboard) {
    for (std::size_t s = 0; s < assignment_.size(); ++s) {
        bool down = false;
        for (Key k : assignment_[s]) down = down || (k != keys::kUnknown && keyboard.IsDown(k));
        const std::uint32_t bit = 1U << s;
        const bool was_down = (keys_down_ & bit) != 0;
        // Only these edges touch states_: while the keys stay down, a state the game removed stays
        // removed.
        if (down && !was_down) states_ |= bit;
        if (!down && was_down) states_ &= ~bit;
        keys_down_ = down ? (keys_down_ | bit) : (keys_down_ & ~bit);
    }
}

}  // namespace kit
