#pragma once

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

    void Step();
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
