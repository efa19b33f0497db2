#pragma once

#include <SDL_thread.h>

namespace pomari {

/// Call it before using SDL on a worker. SDL keeps an error text for each thread, and frees it only for its own
/// threads.
inline void PrepareThreadForSdl() {
    struct Cleanup {
        ~Cleanup() { SDL_TLSCleanup(); }
    };
    thread_local const Cleanup cleanup;
}

}  // namespace pomari
