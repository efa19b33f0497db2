#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pomari {

/// Names with their values, in order. A name may occur more than once.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// The first value of that name, whatever its case; empty when there is none.
std::string FindField(const HttpFields& fields, std::string_view name);

/// A URL-encoded form, or a query.
struct HttpForm {
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    static HttpForm Decode(std::string_view text);

    void AddField(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    std::string Encode() const;

    HttpFields fields;
};

struct HttpRequest {
    /// Reads a "file://" address of the app's own making. No other request can reach a local file.
    static HttpRequest LocalFile(std::string fileUrl) { return {.url = std::move(fileUrl), .isLocalFile = true}; }

    void AddHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }

    std::string url;                  ///< http or https; anything else ends as a network error.
    HttpFields headers;               ///< Sent in this order.
    std::optional<std::string> body;  ///< Makes it a POST.
    float timeoutSeconds = 0;         ///< For the whole transfer, in real time; 0 is no limit.
    bool isLocalFile = false;
};

struct HttpResponse {
    bool IsNetworkError() const { return !error.empty(); }
    bool IsHttpError() const { return status >= 400; }
    bool Succeeded() const { return !IsNetworkError() && !IsHttpError(); }

    int status = 0;  ///< 0 when there was no response.
    HttpFields headers;
    std::optional<int64_t> contentLength;
    std::string body;   ///< Stays empty when a receiver takes the data.
    std::string error;  ///< Why the transfer broke off; empty when it ran to its end, whatever the status.
};

}  // namespace pomari
