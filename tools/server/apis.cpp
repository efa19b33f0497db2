/*
 * Routes signed calls to their handlers and wraps the results in JSON envelopes. The constructor
 * fills `endpoints`, which is only read afterwards, so Answer can look up the endpoint and check
 * the signature before it takes the lock. It then decodes the query and the body into one Request
 * and runs the handler under the mutex. Handlers return bare data or throw, and Answer turns
 * either into an envelope, so a handler needs neither a lock nor an envelope of its own.
 */
#include "apis.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "server/signer.h"

namespace pomari::local_server {
namespace {

constexpr std::string_view kCommonPrefix = "/common/api/";
constexpr size_t kMobileDigits = 11;

enum ErrorCode { kBadRequest = 400, kBadSignature = 401, kServerFault = 500 };

/// Ends a call with an error envelope.
struct Refusal {
    ErrorCode code;
    std::string message;
};

Json Envelope(int code, const std::string& message, Json data = nullptr) {
    return {{"err_code", code}, {"err_msg", message}, {"data", std::move(data)}};
}

int ToNumber(std::string_view text, std::string_view name) {
    const auto number = ParseInt(text);
    if (!number) throw Refusal{kBadRequest, Format("参数错误：{}", name)};
    return *number;
}

/// An endpoint that always gives the same data.
auto Always(Json data) {
    // The parameter is generic because Apis::Request is private and cannot be named here. Each
    // call gets its own copy of the data.
    return [data = std::move(data)](const auto&) { return data; };
}

}  // namespace

struct Apis::Request {
    std::string Text(std::string_view name) const { return FindField(fields, name); }
    int Number(std::string_view name) const { return ToNumber(Text(name), name); }

    std::string base;
    HttpFields fields;
};

// `options` must stay declared before `accounts` and `content`: members are built in the order of
// their declaration, and these two read the folders from it.
Apis::Apis(Options given)
    : options(std::move(given)), accounts(options.dataFolder), content(options.contentFolder, options.dataFolder) {
    // Runs after both members are built, so the folder is there for their later writes but not
    // necessarily for their constructors.
    files::CreateFolders(options.dataFolder);
    AddMainApi();
    AddEnglishApi();
    AddCommonApi();
}

void Apis::AddMainApi() {
    // A key is the method, one space and the path without its query, and has to match exactly. The
    // handlers hold `this`, so the object must stay where it was built.
    endpoints["GET /v1/user/send-captcha"] = std::bind_front(&Apis::SendCode, this);
    endpoints["POST /v1/user/login-by-mobile"] = std::bind_front(&Apis::Login, this);
    endpoints["POST /v1/app-exception/create"] = std::bind_front(&Apis::ReportError, this);
    endpoints["GET /v1/game/progress"] = std::bind_front(&Apis::GetProgress, this);
    // Changes data although it is a GET. A repeated call does no harm, because progress is merged
    // as a set.
    endpoints["GET /v1/game/save-progress"] = std::bind_front(&Apis::SaveProgress, this);

    endpoints["GET /v1/game/list"] = [this](const Request& r) { return content.Levels(r.Number("category_id")); };
    endpoints["GET /v1/game/package"] = [this](const Request& r) { return content.LevelPackages(r.base); };
    endpoints["GET /v1/game/last-updated-at"] = [this](const Request& r) { return content.LevelStamps(r.base); };
    endpoints["GET /v1/app-family/list"] = [this](const Request& r) { return content.Records("family", r.base); };
    endpoints["GET /app/index/index"] = [this](const Request& r) {
        return Json{{"position", content.Records("positions", r.base)},
                    {"data", content.Records("categories", r.base)},
                    {"recommend", content.Records("videos", r.base)}};
    };
    // The caller always has the newest version.
    endpoints["GET /v1/app-update"] = [](const Request& r) {
        return Json{{"version", r.Text("version")}, {"content", ""}, {"file_url", ""}, {"force_update", false}};
    };

    endpoints["GET /v1/server/china-client"] = Always(1);
    endpoints["GET /v1/task/finish"] = Always(1);
    endpoints["GET /v1/stats/access"] = Always("success");
    endpoints["GET /v1/stats/active-user"] = Always("success");
}

void Apis::AddEnglishApi() {
    endpoints["GET /english/v1/app-family/list"] = [this](const Request& r) {
        return content.Records("showcase", r.base);
    };
    endpoints["GET /english/v1/stats/app-click"] = Always("success");
}

void Apis::AddCommonApi() {
    const std::string get = Format("GET {}", kCommonPrefix);
    endpoints[get + "v1/res/last-updated-at"] = [this](const Request& r) { return content.CommonStamps(r.base); };
    endpoints[get + "v1/res/package"] = [this](const Request& r) { return content.ModulePackages(r.base); };
    endpoints[get + "v1/app/list"] = [this](const Request& r) { return content.Records("apps", r.base); };
}

std::optional<Json> Apis::Answer(const Call& call) {
    // "/v1/game/list?category_id=3" splits into the path and "category_id=3". Without a "?" the
    // first and the last piece are the same.
    const std::vector<std::string> pieces = Split(call.target, '?');
    const auto endpoint = endpoints.find(call.method + " " + pieces.front());
    // An unknown path gives nothing, not an envelope, and is told apart before the signature is
    // looked at.
    if (endpoint == endpoints.end()) return std::nullopt;
    if (!IsSigned(call)) return Envelope(kBadSignature, "签名错误");

    // Query and form fields are decoded as one text, so a handler need not know which way a field
    // came.
    const Request request{call.base, HttpForm::Decode(call.body + "&" + pieces.back()).fields};
    // Held for the whole handler, since handlers share the accounts and the content's remembered
    // hashes and revisions. Calls are therefore answered one at a time.
    const std::lock_guard lock(mutex);
    try {
        return Envelope(0, "", endpoint->second(request));
    } catch (const Refusal& refusal) {
        return Envelope(refusal.code, refusal.message);
    } catch (const std::exception& failure) {
        // The details are printed here, and the client learns only that the server failed.
        options.print(Format("{} failed: {}", endpoint->first, failure.what()));
        return Envelope(kServerFault, "服务器出错了");
    }
}

bool Apis::IsSigned(const Call& call) const {
    // The signature is computed over the path and query exactly as they were sent, so the target
    // must not be decoded first. Common paths have one secret. The others pass if any channel's
    // tag gives the same signature, and with no tags none of them passes.
    const auto matches = [&](const std::string& salt) { return call.sign == server::signer::Sign(call.target, salt); };
    return call.target.starts_with(kCommonPrefix) ? matches(options.commonSecret)
                                                  : std::ranges::any_of(options.channelTags, matches);
}

Json Apis::SendCode(const Request& request) {
    const std::string mobile = request.Text("mobile");
    if (mobile.size() != kMobileDigits || mobile.find_first_not_of("0123456789") != std::string::npos) {
        throw Refusal{kBadRequest, "手机号码不正确"};
    }
    // No SMS is sent: the code is printed for whoever runs the server to type in.
    options.print(Format("SMS code for {}: {}", mobile, accounts.NewCode(mobile)));
    return true;
}

Json Apis::Login(const Request& request) {
    const auto user = accounts.Login(request.Text("mobile"), request.Text("captcha"));
    if (!user) throw Refusal{kBadRequest, "验证码错误"};
    return *user;
}

Json Apis::GetProgress(const Request& request) const {
    const int userId = request.Number("user_id");
    // Starts as an explicit array, so that a user without progress gets [] and not null.
    Json levels = Json::array();
    for (const int gameId : accounts.Progress(userId)) levels.push_back({{"game_id", gameId}});
    return {{"user_id", userId}, {"data", levels}};
}

Json Apis::SaveProgress(const Request& request) {
    const int userId = request.Number("user_id");
    if (userId <= 0) throw Refusal{kBadRequest, "请先登录"};
    std::set<int> gameIds;
    // Every id is parsed before anything is stored, so one bad id in "3,x,5" refuses the whole
    // call and saves none of them.
    for (const std::string& id : Split(request.Text("game_ids"), ',')) gameIds.insert(ToNumber(id, "game_ids"));
    accounts.AddProgress(userId, gameIds);
    return "success";
}

Json Apis::ReportError(const Request& request) const {
    options.print(Format("error report from user {}: {}", request.Text("user_id"), request.Text("title")));
    return "success";
}

}  // namespace pomari::local_server
