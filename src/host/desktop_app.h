#pragma once

#include <chrono>
#include <future>
#include <memory>

#include "engine/engine.h"
#include "host/desktop_host.h"
#include "host/options.h"

namespace pomari {
class Template;
class Window;
}  // namespace pomari

namespace pomari::host {

/// The app as the desktop runs it: the engine, the host, and the way into the first scene.
class DesktopApp {
public:
    /// Throws for a data folder or scene that cannot be used.
    DesktopApp(const Options& options, const Configuration& configuration);

    using Clock = std::chrono::steady_clock;

    void Step();
    /// Runs the steps that are due by `now`, and moves `due` on past them. After a longer stall the game slows down
    /// instead of jumping ahead.
    void StepsDue(Clock::time_point& due, Clock::time_point now);
    /// Plays in real time until the app quits.
    void Run(Window& window);

private:
    DesktopHost host;
    Engine engine;
    std::string wantedScene;
    /// The entry scene, decoded on a worker while the window opens. Held through the first step, which shows it.
    std::future<std::shared_ptr<Template>> entryScene;
};

}  // namespace pomari::host
