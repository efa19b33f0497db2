#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/http_message.h"

namespace pomari::test {

/// An HTTP server on a real socket that answers with whatever a test tells it to, well-formed or not.
class ScriptedServer {
public:
    /// Longer than any test waits.
    static constexpr std::chrono::milliseconds kForever = std::chrono::hours(24);

    struct Request {
        std::string Path() const { return target.substr(0, target.find('?')); }
        std::string Header(std::string_view name) const { return FindField(headers, name); }
        std::string Query(std::string_view name) const;

        std::string method;
        std::string target;
        HttpFields headers;
        std::string body;
    };

    /// One request's connection. It closes when the script returns.
    class Connection {
    public:
        Connection(int socket, const std::atomic<bool>& stopping) : socket(socket), stopping(stopping) {}

        /// Raw bytes; false once the client is gone.
        bool Send(std::string_view bytes) const;
        /// The status line and exactly these headers, besides "Connection: close".
        void SendHead(int status, const HttpFields& headers) const;
        /// A whole reply, with its length.
        void Reply(int status, std::string_view body, HttpFields headers = {}) const;
        /// Sends nothing until the client hangs up or the server ends, or at most that long.
        void Stall(std::chrono::milliseconds longest = kForever) const;

        /// Appends what the client sends next; false at the end.
        bool Receive(std::string& bytes) const;

    private:
        int socket;
        const std::atomic<bool>& stopping;
    };

    /// Runs on a thread of its own for each request.
    using Script = std::function<void(const Request&, const Connection&)>;

    /// A script that gives every request the same reply.
    static Script Replying(int status, std::string body);
    /// An address, ending in "/", at which connections are refused.
    static std::string RefusingUrl();

    /// Answers 404 until it is given a script.
    ScriptedServer();
    ~ScriptedServer();

    /// Refuses further requests and waits for those under way, so that what their scripts read may go.
    void Stop();

    std::string Url(std::string_view path = {}) const;
    void Answer(Script next);
    void Answer(int status, std::string body) { Answer(Replying(status, std::move(body))); }
    /// The requests so far whose path contains the text.
    std::vector<Request> Requests(std::string_view pathPart = {}) const;

private:
    void Accept();
    void Serve(int socket);

    int port = 0;
    int listener;
    std::atomic<bool> stopping = false;
    mutable std::mutex mutex;
    Script script = Replying(404, "");
    std::vector<Request> requests;
    /// A connection's thread, and whether it has ended and can be joined at once.
    struct Worker {
        std::atomic<bool> done = false;
        std::jthread thread;
    };
    /// Finished ones go at the next connection, so that a long run does not gather threads.
    std::list<Worker> connections;
    std::thread acceptor;
};

}  // namespace pomari::test
