#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <string>

#include "support/scripted_server.h"

namespace pomari::test {

/// A loopback proxy in front of a real server that, now and then and by its seed, drops a connection, answers 500,
/// stalls, or cuts a reply short. A dropped or cut request has reached the server, as when a reply is lost on the way.
/// Everything else passes through unchanged, one connection a request.
class FaultyProxy {
public:
    enum class Fault { None, Drop, ServerError, Stall, CutShort };

    /// `upstream` is an address such as "http://127.0.0.1:8642/"; one request in `faultEvery` fails.
    FaultyProxy(const std::string& upstream, uint64_t seed, int faultEvery);

    /// The address to use in place of the upstream one, ending in "/".
    std::string Url() const { return server.Url(); }
    /// How many requests failed so far, and in all.
    int Faults() const;
    int Requests() const;

private:
    void Pass(const ScriptedServer::Request& request, const ScriptedServer::Connection& client);
    /// The fault for the next request, and a number to size it with.
    std::pair<Fault, uint32_t> Draw();

    int upstreamPort;
    int faultEvery;
    mutable std::mutex mutex;
    std::mt19937_64 random;
    int faults = 0;
    int requests = 0;
    ScriptedServer server;
};

}  // namespace pomari::test
