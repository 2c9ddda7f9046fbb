/*
 * Gives the program's folder with a trailing '/', or empty when SDL cannot tell.
 */
#include "kit/program_folder.h"

#include <SDL.h>

namespace kit {

std::string ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::string folder(base);
    SDL_free(base);
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace kit
