/*
 * Passes the address to SDL_OpenURL, where 0 means success; error changes only on failure.
 */
#include "engine/core/OpenAddress.h"

#include <SDL.h>

namespace engine {

bool openAddressWithSystem(const std::string& address, std::string& error) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

} // namespace engine
