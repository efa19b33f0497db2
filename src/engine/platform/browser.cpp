/*
 * Passes web addresses on to the system through SDL and logs what becomes of them.
 */
#include "engine/platform/browser.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace pomari::browser {

bool CanOpen(const std::string& address) { return address.starts_with("http://") || address.starts_with("https://"); }

void Open(const std::string& address) {
    if (!CanOpen(address)) return log::Warning("Not a web address: {}", address);
    log::Info("Opening {}", address);
    if (application::Current().isUnattended) return;
    if (SDL_OpenURL(address.c_str()) != 0) log::Warning("The browser did not open: {}", SDL_GetError());
}

}  // namespace pomari::browser
