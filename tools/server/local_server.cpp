#include "local_server.h"

#include <httplib.h>

#include <fstream>

#include "apis.h"
#include "engine/core/error.h"

namespace pomari::local_server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 16;
constexpr size_t kBlockSize = 256 * 1024;

constexpr std::pair<std::string_view, const char*> kContentTypes[] = {
    {".zip", "application/zip"}, {".png", "image/png"}, {".jpg", "image/jpeg"},
    {".mp4", "video/mp4"},       {".ogg", "audio/ogg"}, {".html", "text/html; charset=utf-8"}};

const char* ContentTypeOf(std::string_view path) {
    for (const auto& [extension, type] : kContentTypes) {
        if (path.ends_with(extension)) return type;
    }
    return "application/octet-stream";
}

/// Fits the requested range to the file, which the library leaves undone. False when it lies beyond the end.
bool FitRange(httplib::Ranges& ranges, int64_t size) {
    if (ranges.size() != 1) {
        ranges.clear();
        return true;
    }
    auto& [first, last] = ranges.front();
    const bool isSuffix = first < 0;
    if (isSuffix) first = std::max<int64_t>(size - last, 0);
    if (isSuffix || last < 0 || last >= size) last = size - 1;
    return first < size;
}

void ServeFile(const std::string& path, const httplib::Request& request, httplib::Response& response) {
    const auto size = files::Size(path);
    if (!size) {
        response.status = 404;
        return;
    }
    if (!FitRange(const_cast<httplib::Ranges&>(request.ranges), *size)) {
        response.status = 416;
        response.set_header("Content-Range", Format("bytes */{}", *size));
        return;
    }
    response.set_header("Accept-Ranges", "bytes");
    if (*size == 0) return;

    const auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    response.set_content_provider(
        *size, ContentTypeOf(path), [file](size_t offset, size_t length, httplib::DataSink& sink) {
            std::string block(std::min(length, kBlockSize), '\0');
            return file->seekg(static_cast<std::streamoff>(offset)).read(block.data(), std::ssize(block)) &&
                   sink.write(block.data(), block.size());
        });
}

void ServeCall(Apis& apis, const httplib::Request& request, std::string body, httplib::Response& response) {
    const auto envelope = apis.Answer({.method = request.method,
                                       .target = request.target,
                                       .sign = request.get_header_value("app-sign"),
                                       .base = Format("http://{}/", request.get_header_value("Host")),
                                       .body = std::move(body)});
    if (envelope) {
        response.set_content(ToText(*envelope), "application/json; charset=utf-8");
    } else {
        response.status = 404;
    }
}

}  // namespace

LocalServer::LocalServer(Options options)
    : apis(std::make_unique<Apis>(options)), http(std::make_unique<httplib::Server>()), port(options.port) {
    http->Get(Format("/{}.*", Content::kFilesPrefix),
              [this](const httplib::Request& request, httplib::Response& response) {
                  ServeFile(apis->PathOfFile(request.path.substr(1)), request, response);
              });
    http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        ServeCall(*apis, request, "", response);
    });
    // Read by hand, because the library refuses a form as long as a stack trace can make it.
    http->Post(
        ".*", [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            std::string body;
            read([&](const char* bytes, size_t count) {
                body.append(bytes, count);
                return true;
            });
            ServeCall(*apis, request, std::move(body), response);
        });

    http->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would hold a thread, and the end of the server, for seconds.
    http->set_keep_alive_max_count(1);
    // The library's own options would let a second server share the port unnoticed.
    http->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    const bool bound =
        port == 0 ? (port = http->bind_to_any_port(kLoopback)) >= 0 : http->bind_to_port(kLoopback, port);
    if (!bound) throw Error("Cannot listen on port {}", options.port);
    thread = std::thread([this] { http->listen_after_bind(); });
    // Until then, stopping would have no effect.
    while (!http->is_running()) std::this_thread::yield();
}

LocalServer::~LocalServer() {
    http->stop();
    thread.join();
}

std::string LocalServer::Address() const { return Format("http://{}:{}/", kLoopback, port); }

}  // namespace pomari::local_server
