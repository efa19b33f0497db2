#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/json.h"

namespace pomari::host {

class DesktopApp;

/// Lets a script play the app: one command a line in, one line of JSON out. See docs/desktop-host.md.
class DriveChannel : public Object {
public:
    explicit DriveChannel(DesktopApp& app);

    /// Serves until the input ends or the app quits.
    void Serve(std::istream& input, std::ostream& output);

private:
    Json Execute(std::string_view line);
    void Step(int frames);

    DesktopApp& app;
    std::vector<std::string> errors;
};

}  // namespace pomari::host
