/*
 * Translates between input script lines and window events, in both directions. EventsOfLine turns
 * one parsed Line into the events the window would deliver. After the key-down of Return, keypad
 * Enter, Escape or Backspace without Alt, it adds the text character that key types. ScriptLineOf
 * turns a recorded event back into a line, and uses typed_by_key to drop that added character, so
 * a script written and read back gives the same events. Both directions rely on TypesByItself and
 * the keypad-Enter-to-Return mapping, so a change to one must be made in both.
 */
#include "app/script_events.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "kit/display.h"
#include "kit/gamepad.h"
#include "kit/keys.h"
#include "kit/latin1.h"
#include "kit/whole_file.h"

namespace app {

namespace {

// Keys whose key-down also delivers a text character equal to their own key code; keypad Enter
// delivers Return's code instead.
bool TypesByItself(kit::Key key) {
    using namespace kit::keys;
    return key == kReturn || key == kKpEnter || key == kEscape || key == kBackspace;
}

}  // namespace

EventLineKind EventsOfLine(const Line& line, const kit::KeyboardState& keyboard, int mouse_x, int mouse_y,
                           std::vector<kit::WindowEvent>& events, std::string& error) {
    using Type = kit::WindowEvent::Type;
    const std::string& c = line.command;
    auto wrong = [&](const std::string& what) {
        error = what;
        return EventLineKind::kWrong;
    };
    // "repeat" is a key-down with the repeat flag set; the key name is the whole rest of the line,
    // so names with spaces work.
    if (c == "down" || c == "up" || c == "repeat") {
        const kit::Key key = kit::KeyFromName(line.rest);
        if (line.rest.empty() || key == kit::keys::kUnknown) return wrong("unknown key '" + line.rest + "'");
        const bool down = c != "up";
        kit::WindowEvent e;
        e.type = down ? Type::kKeyDown : Type::kKeyUp;
        e.key = key;
        e.repeat = c == "repeat";
        // Worked out from the keyboard as it stood before this line, with this key's own press or
        // release applied.
        e.mods = kit::ModifiersAfter(keyboard, key, down);
        events.push_back(e);
        if (down && !e.mods.alt && TypesByItself(key)) {
            kit::WindowEvent typed;
            typed.type = Type::kTextChar;
            typed.character = static_cast<std::uint8_t>(key == kit::keys::kKpEnter ? kit::keys::kReturn : key);
            events.push_back(typed);
        }
        return EventLineKind::kEvents;
    }
    if (c == "char") {
        const auto code = line.args.size() == 1 ? ParseInt(line.args[0]) : std::nullopt;
        // Takes exactly one argument, and ParseInt rejects trailing text: "char 9" gives a tab
        // character, while "char 0" and "char 256" fail.
        if (!code || *code < 1 || *code > 255) return wrong("char needs a character code from 1 to 255");
        kit::WindowEvent e;
        e.type = Type::kTextChar;
        e.character = static_cast<std::uint8_t>(*code);
        events.push_back(e);
        return EventLineKind::kEvents;
    }
    if (c == "type") {
        // Converted from UTF-8 to Latin-1, so each byte becomes one character event; "type" with
        // no text gives no events but still reports kEvents.
        for (char ch : kit::Latin1FromUtf8(line.rest)) {
            kit::WindowEvent e;
            e.type = Type::kTextChar;
            e.character = static_cast<std::uint8_t>(ch);
            events.push_back(e);
        }
        return EventLineKind::kEvents;
    }
    if (c == "pad") {
        kit::PadButton b;
        if (line.args.size() != 2 || (line.args[0] != "down" && line.args[0] != "up") ||
            !kit::PadButtonFromName(line.args[1], &b))
            return wrong("pad needs down or up and a button: up down left right south west start back lb rb north");
        kit::WindowEvent e;
        e.type = line.args[0] == "down" ? Type::kPadDown : Type::kPadUp;
        e.pad = b;
        events.push_back(e);
        return EventLineKind::kEvents;
    }
    if (c == "focus") {
        if (line.args.size() != 1 || (line.args[0] != "in" && line.args[0] != "out"))
            return wrong("focus needs in or out");
        kit::WindowEvent e;
        e.type = line.args[0] == "in" ? Type::kFocusGained : Type::kFocusLost;
        events.push_back(e);
        return EventLineKind::kEvents;
    }
    if (c == "move") {
        const auto x = line.args.size() == 2 ? ParseInt(line.args[0]) : std::nullopt;
        const auto y = line.args.size() == 2 ? ParseInt(line.args[1]) : std::nullopt;
        if (!x || !y) return wrong("move needs X Y");
        kit::WindowEvent e;
        e.type = Type::kMouseMove;
        // Positions stay on the surface, as the window keeps them.
        e.x = static_cast<int>(std::clamp<long long>(*x, 0, kit::kScreenWidth - 1));
        e.y = static_cast<int>(std::clamp<long long>(*y, 0, kit::kScreenHeight - 1));
        events.push_back(e);
        return EventLineKind::kEvents;
    }
    if (c == "press" || c == "release") {
        kit::WindowEvent e;
        e.type = c == "press" ? Type::kMouseDown : Type::kMouseUp;
        // A click has no position of its own; it acts at the pointer position the caller passes
        // in.
        e.x = mouse_x;
        e.y = mouse_y;
        // With no argument the button is left; extra arguments are ignored.
        const std::string which = line.args.empty() ? "left" : line.args[0];
        if (which == "left") e.button = kit::MouseButton::kLeft;
        else if (which == "right") e.button = kit::MouseButton::kRight;
        else if (which == "middle") e.button = kit::MouseButton::kMiddle;
        else return wrong("mouse button must be left, right or middle, not '" + which + "'");
        events.push_back(e);
        return EventLineKind::kEvents;
    }
    if (c == "wheel") {
        const auto notches = line.args.size() == 1 ? ParseInt(line.args[0]) : std::nullopt;
        // The range check also keeps the cast to int below within range.
        if (!notches || *notches == 0 || *notches < -100 || *notches > 100)
            return wrong("wheel needs the notches turned, -100 to 100 and not 0 (above 0: away from the player)");
        kit::WindowEvent e;
        e.type = Type::kMouseWheel;
        e.x = mouse_x;
        e.y = mouse_y;
        e.wheel = static_cast<int>(*notches);
        events.push_back(e);
        return EventLineKind::kEvents;
    }
    // Header commands and any unknown command end up here, so the caller can deal with them
    // itself.
    return EventLineKind::kNotAnEvent;
}

EventScript ScriptLineOf(const kit::WindowEvent& e, std::optional<std::uint8_t>& typed_by_key, std::string& line) {
    using Type = kit::WindowEvent::Type;
    // typed_by_key lasts for exactly one following event: it is saved and cleared before anything
    // else, so only the event right after a key-down can be carried.
    const std::optional<std::uint8_t> typed_before = typed_by_key;
    typed_by_key.reset();
    switch (e.type) {
    case Type::kKeyDown:
    case Type::kKeyUp: {
        const std::string name = kit::KeyName(e.key);
        // A name with a '#' ("#", "Keypad #") would read back as a comment.
        if (name.empty() || name.find('#') != std::string::npos || kit::KeyFromName(name) != e.key)
            return EventScript::kNone;
        const bool down = e.type == Type::kKeyDown;
        line = std::string(!down ? "up " : e.repeat ? "repeat " : "down ") + name;
        if (down && !e.mods.alt && TypesByItself(e.key))
            typed_by_key = static_cast<std::uint8_t>(e.key == kit::keys::kKpEnter ? kit::keys::kReturn : e.key);
        return EventScript::kLine;
    }
    case Type::kTextChar:
        // Only the same byte the key-down types is dropped: Escape's character right after "down
        // Escape" is, but any other character gets its own line.
        if (typed_before && *typed_before == e.character) return EventScript::kCarried;
        // Printable characters go as text (in UTF-8, as scripts are written); the rest by their code.
        if (e.character >= 32 && e.character != 127 && (e.character < 128 || e.character >= 160)) {
            line = "type ";
            if (e.character < 128) {
                line += static_cast<char>(e.character);
            } else {
                // Two-byte UTF-8 of a Latin-1 code: 233 gives 0xC0|3 = 0xC3, then 0x80|41 = 0xA9.
                line += static_cast<char>(0xC0 | (e.character >> 6));
                line += static_cast<char>(0x80 | (e.character & 0x3F));
            }
        } else {
            line = "char " + std::to_string(e.character);
        }
        return EventScript::kLine;
    case Type::kMouseMove:
        line = "move " + std::to_string(e.x) + " " + std::to_string(e.y);
        return EventScript::kLine;
    case Type::kMouseDown:
    case Type::kMouseUp:
        // The menus treat every button alike; the level editor picks with the middle one.
        line = std::string(e.type == Type::kMouseDown ? "press " : "release ") +
               (e.button == kit::MouseButton::kRight    ? "right"
                : e.button == kit::MouseButton::kMiddle ? "middle"
                                                        : "left");
        return EventScript::kLine;
    case Type::kFocusGained:
    case Type::kFocusLost:
        line = e.type == Type::kFocusGained ? "focus in" : "focus out";
        return EventScript::kLine;
    case Type::kPadDown:
    case Type::kPadUp:
        line = std::string(e.type == Type::kPadDown ? "pad down " : "pad up ") + std::string(kit::PadButtonName(e.pad));
        return EventScript::kLine;
    case Type::kMouseWheel:
        line = "wheel " + std::to_string(e.wheel);
        return EventScript::kLine;
    // A close event is never written to a script.
    case Type::kClose:
        return EventScript::kNone;
    }
    // Reached only for a type value outside the cases above.
    return EventScript::kNone;
}

}  // namespace app
