#include "kit/keys.h"

#include <SDL.h>

namespace kit {

static_assert(keys::kF1 == SDLK_F1 && keys::kF2 == SDLK_F2 && keys::kF5 == SDLK_F5 && keys::kF11 == SDLK_F11 &&
              keys::kF12 == SDLK_F12 && keys::kF9 == SDLK_F9);
static_assert(keys::kPageUp == SDLK_PAGEUP && keys::kPageDown == SDLK_PAGEDOWN);
static_assert(keys::kInsert == SDLK_INSERT && keys::kDelete == SDLK_DELETE);
static_assert(keys::kRight == SDLK_RIGHT && keys::kLeft == SDLK_LEFT && keys::kDown == SDLK_DOWN &&
              keys::kUp == SDLK_UP);
static_assert(keys::kKpEnter == SDLK_KP_ENTER && keys::kKp2 == SDLK_KP_2 && keys::kKp4 == SDLK_KP_4 &&
              keys::kKp6 == SDLK_KP_6 && keys::kKp8 == SDLK_KP_8);
static_assert(keys::kLCtrl == SDLK_LCTRL && keys::kLShift == SDLK_LSHIFT && keys::kLAlt == SDLK_LALT &&
              keys::kRCtrl == SDLK_RCTRL && keys::kRShift == SDLK_RSHIFT && keys::kRAlt == SDLK_RALT);
static_assert(keys::kReturn == SDLK_RETURN && keys::kEscape == SDLK_ESCAPE && keys::kSpace == SDLK_SPACE &&
              keys::kBackspace == SDLK_BACKSPACE);

Key KeyFromName(std::string_view name) {
    // SDL's name table needs no video subsystem, so the headless driver can use it too.
    const std::string copy(name);
    SDL_Keycode code = SDL_GetKeyFromName(copy.c_str());
    if (code == SDLK_UNKNOWN) {
        // Also take names written with a blank between their words, as "Page Up" for "PageUp".
        std::string joined;
        for (char c : copy)
            if (c != ' ') joined += c;
        code = SDL_GetKeyFromName(joined.c_str());
    }
    return code == SDLK_UNKNOWN ? keys::kUnknown : static_cast<Key>(code);
}

std::string KeyName(Key key) { return SDL_GetKeyName(static_cast<SDL_Keycode>(key)); }

}  // namespace kit
