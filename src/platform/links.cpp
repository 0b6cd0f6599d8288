/*
 * Passes an intent's URI to SDL and logs an error when SDL cannot open it.
 */
#include "platform/links.h"

#include <SDL.h>

#include "platform/log.h"

namespace trellis::platform {

void OpenOnDesktop(const Intent& intent) {
    if (SDL_OpenURL(intent.uri.c_str()) != 0) LogError("Cannot open {}: {}", intent.uri, SDL_GetError());
}

}  // namespace trellis::platform
