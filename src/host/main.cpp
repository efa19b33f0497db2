/*
 * Starts the program and turns exceptions into exit statuses. `Main` sets up the signals, parses
 * the options and builds the app before it opens the window. Then it either plays in real time or
 * serves commands from standard input, with the window offscreen.
 */
#include <csignal>
#include <iostream>

#include "engine/core/fatal_signals.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "host/desktop_app.h"
#include "host/drive_channel.h"
#include "host/kill_switch.h"

namespace pomari::host {
namespace {

constexpr int kFailed = 1;
// Covers whatever throws before the window is opened, so an unusable configuration, data folder or
// scene counts as bad usage too. Later failures give `kFailed`.
constexpr int kBadUsage = 2;

int Fail(const std::exception& error, int status) {
    std::cerr << "pomari: " << error.what() << '\n';
    return status;
}

int Main(int argc, char** argv) {
    // A peer that hangs up is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    fatal_signals::Arm();

    std::optional<Options> options;
    std::optional<Window> window;  // Declared first, because the app's last callbacks may still draw.
    std::optional<DesktopApp> app;
    try {
        options = Options::Parse(argc, argv);
        // No options means that the help was printed, which is a success.
        if (!options) return 0;
        // Armed before the app is built, so that file changes during its start count as well.
        // Without `--drive` the variable has no effect.
        if (options->drive) ArmKillSwitch();
        app.emplace(*options, Configuration::Read(options->configFile));
    } catch (const std::exception& error) {
        return Fail(error, kBadUsage);
    }

    try {
        window.emplace("Pomari", options->drive ? Window::Mode::Offscreen : Window::Mode::Shown);
        if (options->drive) {
            DriveChannel(*app).Serve(std::cin, std::cout);
        } else {
            if (!window->IsOnDisplay())
                log::Warning("No display was found: Pomari runs, but its window cannot be seen");
            app->Run(*window);
        }
    } catch (const std::exception& error) {
        return Fail(error, kFailed);
    }
    return 0;
}

}  // namespace
}  // namespace pomari::host

int main(int argc, char** argv) { return pomari::host::Main(argc, argv); }
