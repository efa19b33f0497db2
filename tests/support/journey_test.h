#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "support/driven_app.h"
#include "support/temp_folder.h"

namespace pomari::test {

/// The real program with a configuration and a data folder of its own, so that journeys can run side by side. No server
/// answers it until `StartServer`.
class JourneyTest : public testing::Test {
protected:
    JourneyTest();

    /// Starts `pomari-server`, or a copy of it that serves the content beside it, on a free port, for the next
    /// `Launch`.
    void StartServer(const std::string& program = {});
    /// Points the next `Launch` at a server whose address ends in "/".
    void UseServerAt(const std::string& address);
    /// Starts the program with `config`, on the data that it had before.
    void Launch(std::vector<std::string> options = {});
    /// Launches, and waits for the home screen.
    void LaunchToHome(std::vector<std::string> options = {});
    /// Expects that no error was logged beyond the first `seen`, and that the program ends with status 0.
    void Quit(size_t seen = 0);

    /// A saved preference, or null.
    Json Preference(const std::string& key) const;

    TempFolder folder;
    /// At first the sample configuration.
    Json config;
    /// Where the next `Launch` logs, when it is set; otherwise the test's standard error.
    std::string errorFile;
    std::optional<ChildProcess> server;
    std::optional<DrivenApp> app;

private:
    std::string WriteConfig() const { return folder.Write("config.json", ToText(config)); }
};

}  // namespace pomari::test
