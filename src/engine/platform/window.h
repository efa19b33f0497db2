#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

namespace pomari {

/// The window, of the screen's size, and the OpenGL ES 3 context that all drawing needs.
class Window {
public:
    enum class Mode { Shown, Offscreen };

    /// Throws when there is no way to draw.
    Window(const std::string& title, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// False when no display was found and nobody can see the window.
    bool IsOnDisplay() const;
    /// Hands what the user did to the pointer, the keyboard and the scene.
    void PollEvents();
    /// Draws the scene and shows it.
    void Present();

private:
    static void Handle(const SDL_Event& event);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace pomari
