#pragma once

#include <functional>

#include "engine/core/json.h"
#include "support/child_process.h"

namespace pomari::test {

/// The real program, played through its drive channel. What cannot be done throws, which fails the test.
/// An object is named by the end of its path, such as "Box/btnClose".
class DrivenApp {
public:
    /// With an `errorFile`, what the app logs is added to that file.
    DrivenApp(const std::string& dataFolder, const std::vector<std::string>& options = {},
              const std::string& errorFile = {});

    Json Ask(const std::string& command);
    /// Gives the open scene's name.
    std::string Step(int frames = 1);
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, float maxSeconds = 60);
    void WaitForScene(const std::string& name);

    /// The object's entry in the tree, or null when it is not shown.
    Json Find(const std::string& path);
    /// Waits until the object can be tapped, and taps it.
    void Tap(const std::string& path);
    void TapAt(int x, int y);

    std::vector<std::string> Errors() { return Ask("stats")["errors"]; }

    ChildProcess process;
};

}  // namespace pomari::test
