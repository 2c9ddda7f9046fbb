// The input component: direction and button states read from the keyboard once per frame.
#pragma once

#include <array>
#include <cstdint>

#include "kit/keys.h"

namespace kit {

// The keys held down now, kept from the key events (so a scripted run and a real one read the same thing).
class KeyboardState {
public:
    void Press(Key key);
    void Release(Key key);
    bool IsDown(Key key) const;
    int HeldCount() const { return count_; }
    // The i-th key held (0 .. HeldCount() - 1), in the order they went down.
    Key HeldKey(int i) const { return held_[static_cast<std::size_t>(i)]; }

private:
    static constexpr int kMaxHeld = 64;
    std::array<Key, kMaxHeld> held_{};
    int count_ = 0;
};

// The modifiers held once `key` has gone down (or up), as the platform reports them with that key's event.
Modifiers ModifiersAfter(const KeyboardState& keyboard, Key key, bool down);

// The component's input states. The game reads the four directions and the first button.
enum class InputState : std::uint8_t {
    kUp, kDown, kLeft, kRight,
    kButton1, kButton2, kButton3, kButton4, kButton5, kButton6, kButton7, kButton8, kButton9,
    kCount
};

class TDXInput {
public:
    static constexpr int kKeysPerState = 4;
    using Assignment = std::array<std::array<Key, kKeysPerState>, static_cast<std::size_t>(InputState::kCount)>;

    TDXInput();

    // The game's keys: K/J/H/L, the arrows, keypad 8/2/4/6 and a game controller's directions for the
    // directions; Z and Space for the first button; X and Enter for the second; F2 for the ninth.
    static Assignment DefaultAssignment();

    // Once per frame. A state enters the set when its keys go from none down to some down and leaves it when they
    // go back to none down; in between the game may remove or add it, and the update never puts back a state the
    // game removed until its keys are pressed again.
    void Update(const KeyboardState& keyboard);

    bool Has(InputState s) const { return (states_ >> Bit(s)) & 1U; }
    void Add(InputState s) { states_ |= 1U << Bit(s); }
    void Remove(InputState s) { states_ &= ~(1U << Bit(s)); }
    void Clear() { states_ = 0; }

private:
    static unsigned Bit(InputState s) { return static_cast<unsigned>(s); }

    Assignment assignment_;
    std::uint32_t states_ = 0;       // the set the game reads and changes
    std::uint32_t keys_down_ = 0;    // per state: were any of its keys down at the last update
};

}  // namespace kit
