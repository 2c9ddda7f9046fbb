// Keys and window events as the game sees them, free of the platform library's types.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kit/gamepad.h"

namespace kit {

// A key code. Printable keys are their lower-case character; the others use the values below.
using Key = std::int32_t;

namespace keys {
constexpr Key kUnknown = 0;
constexpr Key kBackspace = 8;
constexpr Key kTab = 9;
constexpr Key kReturn = 13;
constexpr Key kEscape = 27;
constexpr Key kSpace = 32;
constexpr Key kDelete = 127;
// Non-printable keys: bit 30 set plus the key's scan code (the layout SDL uses, checked in keys.cpp).
constexpr Key kScancodeBit = 1 << 30;
constexpr Key kF1 = kScancodeBit | 58;
constexpr Key kF2 = kScancodeBit | 59;
constexpr Key kF5 = kScancodeBit | 62;
constexpr Key kF11 = kScancodeBit | 68;
constexpr Key kF12 = kScancodeBit | 69;
constexpr Key kPageUp = kScancodeBit | 75;
constexpr Key kPageDown = kScancodeBit | 78;
constexpr Key kRight = kScancodeBit | 79;
constexpr Key kLeft = kScancodeBit | 80;
constexpr Key kDown = kScancodeBit | 81;
constexpr Key kUp = kScancodeBit | 82;
constexpr Key kKpEnter = kScancodeBit | 88;
constexpr Key kKp2 = kScancodeBit | 90;
constexpr Key kKp4 = kScancodeBit | 92;
constexpr Key kKp6 = kScancodeBit | 94;
constexpr Key kKp8 = kScancodeBit | 96;
constexpr Key kLCtrl = kScancodeBit | 224;
constexpr Key kLShift = kScancodeBit | 225;
constexpr Key kLAlt = kScancodeBit | 226;
constexpr Key kRCtrl = kScancodeBit | 228;
constexpr Key kRShift = kScancodeBit | 229;
constexpr Key kRAlt = kScancodeBit | 230;
// A game controller's directions, held in the keyboard state beside the keys (no key of the platform has bit
// 29 set), so that a pad and the keyboard holding one direction together each release only their own hold.
constexpr Key kPadBit = 1 << 29;
constexpr Key kPadUp = kPadBit | 1;
constexpr Key kPadDown = kPadBit | 2;
constexpr Key kPadLeft = kPadBit | 3;
constexpr Key kPadRight = kPadBit | 4;
}  // namespace keys

// Modifier keys held at the moment of an event.
struct Modifiers {
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
};

// The key of a name as the platform names keys ("Right", "Left Ctrl", "A", "Page Up", "="); kUnknown if none.
Key KeyFromName(std::string_view name);
std::string KeyName(Key key);

enum class MouseButton : std::uint8_t { kLeft, kRight, kMiddle };

// What happens to the window between two frames. Positions are in drawing-surface pixels.
struct WindowEvent {
    enum class Type : std::uint8_t {
        kKeyDown,
        kKeyUp,
        kTextChar,     // one typed character, 8-bit (Latin-1); Backspace, Enter and Escape as 8, 13, 27
        kMouseMove,
        kMouseDown,
        kMouseUp,
        kFocusGained,
        kFocusLost,
        kClose,        // the system menu, Alt+F4 or the window's close button
        kPadDown,      // a game controller's button (any pad's) went down or up
        kPadUp,
    };
    Type type = Type::kKeyDown;
    Key key = keys::kUnknown;
    Modifiers mods;
    bool repeat = false;  // a key-down that the system's auto-repeat produced
    std::uint8_t character = 0;
    int x = 0, y = 0;
    MouseButton button = MouseButton::kLeft;
    PadButton pad = PadButton::kUp;
};

}  // namespace kit
