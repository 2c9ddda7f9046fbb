// A whole main window for the menu tests, with the window events a player makes: keys, typed characters and the
// mouse, each delivered between frames as the window delivers them.
#pragma once

#include <string_view>

#include "app/form_fixture.h"

namespace testing_support {

struct MenuFixture : FormFixture {
    void Event(kit::WindowEvent e) { form->HandleEvent(e); }
    void Key(kit::Key key, bool down) {
        kit::WindowEvent e;
        e.type = down ? kit::WindowEvent::Type::kKeyDown : kit::WindowEvent::Type::kKeyUp;
        e.key = key;
        Event(e);
    }
    // A key pressed for one frame of lag_ms.
    void Tap(kit::Key key, std::uint64_t lag_ms = 20) {
        Key(key, true);
        Frame(lag_ms);
        Key(key, false);
    }
    void Type(std::string_view text) {
        for (char c : text) {
            kit::WindowEvent e;
            e.type = kit::WindowEvent::Type::kTextChar;
            e.character = static_cast<std::uint8_t>(c);
            Event(e);
        }
    }
    void Move(int x, int y) {
        kit::WindowEvent e;
        e.type = kit::WindowEvent::Type::kMouseMove;
        e.x = x;
        e.y = y;
        Event(e);
    }
    void Button(bool down) {
        kit::WindowEvent e;
        e.type = down ? kit::WindowEvent::Type::kMouseDown : kit::WindowEvent::Type::kMouseUp;
        e.x = form->Input.MouseX;
        e.y = form->Input.MouseY;
        Event(e);
    }
    // A click at (x, y), taken by the next frame.
    void Click(int x, int y, std::uint64_t lag_ms = 20) {
        Move(x, y);
        Button(true);
        Frame(lag_ms);
        Button(false);
    }
    // Opens a screen the way every path into it does (through the front-end reset) and lets its pictures arrive.
    void Open(std::uint8_t screen) {
        form->ResetFrontEnd();
        form->SwitchScreen(screen);
        Frame(1000);
        form->SoundsPlayed.clear();
    }
    // Adds a player through the name field: a typed "a", the name one character a frame, then Enter.
    void AddPlayer(std::string_view name) {
        Type("a");
        Frame(20);
        for (char c : name) {
            Type(std::string_view(&c, 1));
            Frame(20);
        }
        Type("\r");
        Frame(20);
    }
};

}  // namespace testing_support
