#pragma once

#include "server/api_client.h"

namespace pomari::server {

/// The request client of the main and English APIs. A reply is ok whatever its HTTP status; its envelope decides.
class NetworkService final : public ApiClient {
public:
    static constexpr float kTimeoutSeconds = 30;

    explicit NetworkService(float timeoutSeconds = kTimeoutSeconds);

    void AddHeader(HttpRequest& request, const std::string& url) const override;

    /// "pad" or "mobile", by the shape of the screen.
    static std::string DeviceKind();
};

}  // namespace pomari::server
