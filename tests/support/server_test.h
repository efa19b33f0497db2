#pragma once

#include <mutex>

#include "support/engine_test.h"
#include "support/scripted_server.h"
#include "tools/server/local_server.h"

namespace pomari::test {

/// An engine whose three APIs lead to a scripted server, or after `UseLocalServer` to the real local one.
class ServerTest : public EngineTest {
protected:
    static constexpr const char* kToken = "secret-t0ken";

    ServerTest();

    /// Points the three APIs at an address that ends in "/".
    static void UseServerAt(const std::string& address);
    /// Starts the local server over `content`, or starts it again with the data it had.
    void UseLocalServer();
    /// The lines that the local server has printed.
    std::string Printed();

    static void SignIn(int userId);
    /// The body of a successful reply.
    static std::string Success(std::string_view dataJson);
    /// The text of a file in the data folder, or "(missing)".
    std::string Saved(std::string_view name) const;

    /// Runs a routine to its end.
    void Run(Routine routine);
    /// Steps until no request or job is under way.
    void Settle();

    ScriptedServer scripted;
    TempFolder content;

private:
    TempFolder serverData;
    std::mutex printedMutex;
    std::string printed;

protected:
    std::optional<local_server::LocalServer> localServer;
};

}  // namespace pomari::test
