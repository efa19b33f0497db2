#include "engine/platform/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <vector>

#include "engine/core/error.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer.h"
#include "engine/platform/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"

namespace pomari {
namespace {

Vec2 FromWindow(int x, int y) { return {x, screen::Height() - y}; }

/// The graphics driver keeps memory in its globals. Were it unloaded, the leak checker would report all of that.
void KeepDriverLoaded() {
#if __has_feature(address_sanitizer)
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace

Window::Window(const std::string& title, Mode mode) {
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A finger is the mouse, and the tap that brings the window forward counts as a tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // On X, SDL takes GLX where it offers OpenGL ES and EGL elsewhere. In software, Mesa's EGL sends every picture
    // through the X server's socket and its GLX through shared memory, which shows it in half the time.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(part, 8);
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen::Width(),
                                  screen::Height(), SDL_WINDOW_OPENGL);
    }
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) throw Error("Cannot open an OpenGL ES 3 window: {}", SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    KeepDriverLoaded();
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::IsOnDisplay() const { return std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen"; }

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Present() {
    DrawScreen();
    SDL_GL_SwapWindow(window);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: application::Quit(); break;
        case SDL_MOUSEMOTION: pointer::FeedMove(FromWindow(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            (event.button.state == SDL_PRESSED ? pointer::FeedDown
                                               : pointer::FeedUp)(FromWindow(event.button.x, event.button.y));
            break;
        case SDL_TEXTINPUT: keyboard::FeedText(event.text.text); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) keyboard::FeedText({&keyboard::kBackspace, 1});
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) keyboard::FeedBack();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Scene::NotifyFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Scene::NotifyFocus(false);
            break;
        default: break;
    }
}

}  // namespace pomari
