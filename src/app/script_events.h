// The window events of an input script's event lines (down, up, repeat, type, char, move, press, release, focus,
// pad), as the window would deliver them; and the other way, the line that gives an event back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/script_text.h"
#include "kit/input.h"

namespace app {

enum class EventLineKind { kEvents, kNotAnEvent, kWrong };

// The events of `line` in the order the window delivers them: a key that types a control character (Return,
// Escape, Backspace) types it right after its key-down, and a key's modifiers are those held after it, worked out
// from `keyboard` as it stands before the line. A mouse button acts at (mouse_x, mouse_y). kWrong puts the reason
// in `error`; kNotAnEvent is any other command.
EventLineKind EventsOfLine(const Line& line, const kit::KeyboardState& keyboard, int mouse_x, int mouse_y,
                           std::vector<kit::WindowEvent>& events, std::string& error);

enum class EventScript { kLine, kCarried, kNone };

// The script line that gives `e` back. kCarried: the event needs no line, since the key-down written just before
// types it; kNone: a script cannot carry it (a key without a name, the close event). typed_by_key holds the control
// character that the last key-down written types by itself; every event updates it.
EventScript ScriptLineOf(const kit::WindowEvent& e, std::optional<std::uint8_t>& typed_by_key, std::string& line);

}  // namespace app
