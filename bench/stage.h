#pragma once

#include <string>

#include "support/child_process.h"

namespace pomari::bench {

/// What the app finds around it in a benchmark: a display of its own and a local server that answers, with a
/// configuration that points at that server. The display becomes this process's, for the programs that it starts.
class Stage {
public:
    explicit Stage(const std::string& folder);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const std::string& ConfigFile() const { return configFile; }

private:
    test::ChildProcess display;
    test::ChildProcess server;
    std::string configFile;
};

}  // namespace pomari::bench
