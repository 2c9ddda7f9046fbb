/*
 * Tells whether an X11 display runs no window manager by looking for the _NET_SUPPORTING_WM_CHECK
 * property on the root window. The Xlib functions are looked up at run time in the library SDL
 * loads, so the program links no X11; if any lookup fails, or SDL was built without X11, the
 * answer is false.
 */
#include "kit/sdl_window_manager.h"

#include <SDL_syswm.h>

namespace kit {

bool NoWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's SDL version filled in first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // SDL has loaded Xlib already; the program itself links nothing of X11.
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return false;
    const auto intern_atom = reinterpret_cast<decltype(&XInternAtom)>(SDL_LoadFunction(xlib, "XInternAtom"));
    const auto get_property =
        reinterpret_cast<decltype(&XGetWindowProperty)>(SDL_LoadFunction(xlib, "XGetWindowProperty"));
    const auto root_of = reinterpret_cast<decltype(&XDefaultRootWindow)>(SDL_LoadFunction(xlib, "XDefaultRootWindow"));
    const auto free_data = reinterpret_cast<decltype(&XFree)>(SDL_LoadFunction(xlib, "XFree"));
    bool missing = false;
    if (intern_atom && get_property && root_of && free_data) {
        // A window manager that follows the desktop conventions names its own window on the root window.
        Display* display = info.info.x11.display;
        const Atom check = intern_atom(display, "_NET_SUPPORTING_WM_CHECK", False);
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // Reads at most one 32-bit item from offset 0, the manager's window id.
        const int status = get_property(display, root_of(display), check, 0, 1, False, AnyPropertyType, &type,
                                        &format, &items, &after, &data);
        // An absent or empty property means no manager; a failed read counts as one being present.
        missing = status == Success && items == 0;
        if (data) free_data(data);
    }
    SDL_UnloadObject(xlib);
    return missing;
#else
    (void)window;
    return false;
#endif
}

}  // namespace kit
