// Loaded into a program before SDL, this notes when its first picture has been shown, and ends the program there.
// The file named by POMARI_FIRST_PICTURE then holds two numbers: the monotonic clock in nanoseconds, and the
// resident memory in bytes.

#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    // Not every driver waits for the picture before the swap returns.
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();

    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    long pages = 0, resident = 0;
    if (FILE* memory = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(memory, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(memory);
    }
    const char* file = std::getenv("POMARI_FIRST_PICTURE");
    if (FILE* out = file ? std::fopen(file, "w") : nullptr) {
        std::fprintf(out, "%lld %ld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec,
                     resident * sysconf(_SC_PAGESIZE));
        std::fclose(out);
    }
    _exit(0);
}
