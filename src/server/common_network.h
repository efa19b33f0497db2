#pragma once

#include "server/api_client.h"

namespace pomari::server {

/// The request client of the common API. An HTTP error status counts as a failure.
class CommonNetwork final : public ApiClient {
public:
    static constexpr float kTimeoutSeconds = 20;

    explicit CommonNetwork(float timeoutSeconds = kTimeoutSeconds);

    /// Posts to the URL as it is, without common parameters. Only a network error counts as a failure.
    Routine PostUploadAPI(const std::string& url, const HttpForm& form, ReplyCallback callback) const;

    void AddHeader(HttpRequest& request, const std::string& url) const override;
};

}  // namespace pomari::server
