#pragma once

#include <mutex>

#include "accounts.h"
#include "content.h"
#include "engine/net/http_message.h"
#include "options.h"

namespace pomari::local_server {

/// The endpoints of the main, English and common APIs. Any thread may call.
class Apis {
public:
    struct Call {
        std::string method;
        std::string target;  ///< The path and the query as they were sent.
        std::string sign;
        std::string base;  ///< The address at which the client reached the server.
        std::string body;
    };

    explicit Apis(Options options);

    /// The reply's envelope, or nothing when there is no such endpoint.
    std::optional<Json> Answer(const Call& call);
    std::string PathOfFile(const std::string& file) const { return content.PathOf(file); }

private:
    /// A call with its query and form fields.
    struct Request;
    using Endpoint = std::function<Json(const Request&)>;

    void AddMainApi();
    void AddEnglishApi();
    void AddCommonApi();
    bool IsSigned(const Call& call) const;

    Json SendCode(const Request& request);
    Json Login(const Request& request);
    Json GetProgress(const Request& request) const;
    Json SaveProgress(const Request& request);
    Json ReportError(const Request& request) const;

    Options options;
    std::mutex mutex;
    Accounts accounts;
    Content content;
    std::map<std::string, Endpoint> endpoints;  ///< By method and path, such as "GET /v1/game/list".
};

}  // namespace pomari::local_server
