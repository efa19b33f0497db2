/*
 * Builds the requests to the servers and turns their outcome into one callback. `CallAPI` and
 * `PostAPI` add the common parameters, let the derived client set its headers through `AddHeader`,
 * and pass the finished request to `Send`; `CallThird` goes to `Send` directly. The derived
 * client's rules supply the salt, the timeout, the name of the version parameter and the treatment
 * of HTTP errors.
 */
#include "server/api_client.h"

#include "engine/core/format.h"
#include "engine/net/http_transfer.h"
#include "engine/platform/application.h"
#include "server/data_converter.h"
#include "server/membership.h"
#include "server/signer.h"
#include "shell/application_util.h"

namespace pomari::server {

using shell::ApplicationUtil;

Routine ApiClient::CallAPI(const std::string& url, ReplyCallback callback) const {
    // The parameters are added first, so that the headers are made for the very URL that is sent.
    return Send(SignedGet(GetCommonParam(url)), rules.failsOnHttpError, std::move(callback));
}

Routine ApiClient::PostAPI(const std::string& url, const HttpForm& form, ReplyCallback callback) const {
    return Send(SignedPost(GetCommonParam(url), form), rules.failsOnHttpError, std::move(callback));
}

Routine ApiClient::CallThird(const std::string& url, ReplyCallback callback) const {
    return Send({.url = url, .timeoutSeconds = rules.timeoutSeconds}, rules.failsOnHttpError, std::move(callback));
}

std::string ApiClient::GetSign(const std::string& url) const { return signer::Sign(url, rules.salt); }

std::string ApiClient::GetCommonParam(const std::string& url) const {
    // A URL ending in "?" needs nothing, "list" gets "?", and "list?id=1" gets "&".
    const char* separator = url.ends_with('?') ? "" : url.find('?') == std::string::npos ? "?" : "&";
    std::string full = Format("{}{}platform={}&channel_id={}&device={}&{}={}", url, separator,
                              ApplicationUtil::GetPlatform(), ApplicationUtil::GetChannelId(),
                              ApplicationUtil::GetDevice(), rules.versionParameter, application::Version());
    // The token is read while the request is built, so a login made afterwards does not affect it.
    if (Membership& user = Membership::Instance(); user.IsLogin()) full += "&user_token=" + user.UserToken();
    return full;
}

std::string ApiClient::getOrderString(const std::string& query) { return signer::OrderedPairs(query); }

std::string ApiClient::GetErrMsg(long code) {
    // Status 0 gets a text without a code. An HTTP status such as 404 ends up in the default case.
    switch (code) {
        case 0: return "连接服务器失败，请检查网络连接是否正常";
        case -1009: return Format("网络无法访问互联网，错误码：{}", code);
        case -1004: return Format("连接服务器失败，错误码：{}", code);
        case -1003: return Format("请求服务器失败，错误码：{}", code);
        case -1001: return Format("网络连接超时，错误码：{}", code);
        default: return Format("网络连接异常，错误码：{}", code);
    }
}

// The span is how far the device runs ahead: with 1030 here and a span of 30, the result is 1000.
// The stamp includes any daylight saving seconds.
int64_t ApiClient::RequestTime() { return DataConverter::TimeToTimeStamp() - ApplicationUtil::ServerTimespan(); }

HttpRequest ApiClient::SignedGet(const std::string& url) const {
    HttpRequest request{.url = url, .timeoutSeconds = rules.timeoutSeconds};
    AddHeader(request, url);
    return request;
}

HttpRequest ApiClient::SignedPost(const std::string& url, const HttpForm& form) const {
    // The headers are set before the body, so `AddHeader` sees the URL but not the form.
    HttpRequest request = SignedGet(url);
    request.AddHeader("Content-Type", HttpForm::kContentType);
    request.body = form.Encode();
    return request;
}

// The parameters are taken by value because the coroutine keeps them while it waits, after the
// caller's own objects may be gone.
Routine ApiClient::Send(HttpRequest request, bool failsOnHttpError, ReplyCallback callback) {
    const HttpResponse response = co_await HttpTransfer(std::move(request));
    // When HTTP errors do not count as failures, a reply with status 500 is passed on as a
    // success, with its body.
    if (response.IsNetworkError() || (failsOnHttpError && response.IsHttpError())) {
        callback(false, GetErrMsg(response.status));
    } else {
        callback(true, response.body);
    }
}

}  // namespace pomari::server
