// What SDL cannot tell about the desktop a window lives on.
#pragma once

#include <SDL.h>

namespace kit {

// True when the window is on an X11 display that no window manager runs: a full-screen request is then
// ignored by the server, while SDL takes the window for the display's size and scales the picture as if it
// filled it. False wherever a window manager runs, on other systems, and when it cannot be told.
bool NoWindowManager(SDL_Window* window);

}  // namespace kit
