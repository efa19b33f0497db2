#pragma once

#include <memory>
#include <thread>

#include "options.h"

namespace httplib {
class Server;
}

namespace pomari::local_server {

class Apis;

/// A stand-in for the three APIs and the package store, on the loopback address. It serves for as long as it lives.
class LocalServer {
public:
    /// Throws when the port is taken or the data folder cannot be made.
    explicit LocalServer(Options options);
    ~LocalServer();

    /// Such as "http://127.0.0.1:8642/".
    std::string Address() const;

private:
    std::unique_ptr<Apis> apis;
    std::unique_ptr<httplib::Server> http;
    int port;
    std::thread thread;
};

}  // namespace pomari::local_server
