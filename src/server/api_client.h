#pragma once

#include "engine/core/routine.h"
#include "engine/net/http_message.h"
#include "server/api_results.h"

namespace pomari::server {

/// What the request clients share. A request is put together at once and sent by the routine that is returned, which
/// needs the client no longer and calls back exactly once, unless its host ends first.
///
///     StartRoutine(NetworkService().CallAPI(url, {this, &Screen::OnReply}));
class ApiClient {
public:
    Routine CallAPI(const std::string& url, ReplyCallback callback) const;
    Routine PostAPI(const std::string& url, const HttpForm& form, ReplyCallback callback) const;
    /// A plain GET, without common parameters or identity headers.
    Routine CallThird(const std::string& url, ReplyCallback callback) const;

    /// Sets the identity headers for a URL that already has its common parameters.
    virtual void AddHeader(HttpRequest& request, const std::string& url) const = 0;
    std::string GetSign(const std::string& url) const;
    std::string GetCommonParam(const std::string& url) const;

    static std::string getOrderString(const std::string& query);
    static std::string GetErrMsg(long code);
    static bool IsResponseValid(const HttpResponse& reply) { return reply.Succeeded() && !reply.body.empty(); }

protected:
    struct Rules {
        std::string salt;
        const char* versionParameter;
        float timeoutSeconds;
        bool failsOnHttpError;
    };

    explicit ApiClient(Rules rules) : rules(std::move(rules)) {}
    ~ApiClient() = default;

    /// The time stamp by the server's clock.
    static int64_t RequestTime();

    HttpRequest SignedGet(const std::string& url) const;
    HttpRequest SignedPost(const std::string& url, const HttpForm& form) const;
    static Routine Send(HttpRequest request, bool failsOnHttpError, ReplyCallback callback);

private:
    Rules rules;
};

}  // namespace pomari::server
