#pragma once

#include <memory>

#include "engine/net/http_pipe.h"

/// The thread on which every request runs, so that name look-ups and handshakes never hold up a frame. It starts with
/// the first request. Only the main thread calls these.
namespace pomari::network_thread {

void Send(HttpRequest request, std::shared_ptr<HttpPipe> pipe);
/// Makes the thread look at its pipes again, after one was emptied or abandoned.
void Wake();
void Stop();

}  // namespace pomari::network_thread
