/*
 * Drives the API clients and the data helpers above them against a scripted HTTP server, checking
 * both what goes out and what comes back. A test typically sets a script or a canned reply, runs a
 * request routine to its end, then looks at the last recorded request or at what a callback
 * collected. Hosts, preferences and the signed-in user are global state, so a test sets them
 * before the call that reads them. Scripts and callbacks refer to a test's locals, which must
 * outlive the exchange.
 */
#include <cstdlib>

#include "engine/core/calendar.h"
#include "engine/core/format.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "server/app_const.h"
#include "server/common_network.h"
#include "server/json_data_helper.h"
#include "server/level_dal.h"
#include "server/network_service.h"
#include "server/records/level_info.h"
#include "server/user_dal.h"
#include "server/video_dal.h"
#include "shell/user_default_key.h"
#include "support/child_process.h"
#include "support/peak_memory.h"
#include "support/server_test.h"

namespace pomari::server {
namespace {

using test::ScriptedServer;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

// The signatures in this file were worked out with md5sum.
class RequestTest : public test::ServerTest {
protected:
    /// The last request's headers, without those that the HTTP client adds.
    HttpFields OwnHeaders() {
        // This is a copy, so the server's record stays whole. erase_if keeps the order of the
        // rest, which the ElementsAre checks depend on.
        HttpFields headers = scripted.Requests().back().headers;
        std::erase_if(headers, [](const auto& header) { return header.first == "Host" || header.first == "Accept"; });
        return headers;
    }
};

TEST_F(RequestTest, BothClientsSendTheirExactParametersAndHeaders) {
    // A day in July, with the clocks one hour forward and the device 100 seconds ahead of the server.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // 1720000100 less the TimeSpan of 100 is 1720000000, the common client's "ts". The main
    // client's is 3600 more: it adds the summer hour but not the zone's own hour from UTC, which
    // would have made it 7200.
    calendar::Set(1'720'000'100);
    Preferences::SetInt(shell::UserDefaultKey::TimeSpan, 100);
    // Made before the sign-in but run after it, and still expected to carry neither a user-id
    // header nor a user_token.
    Routine common = CommonNetwork().CallAPI(AppConst::CommonHost + "v1/res/package?", {});
    SignIn(7);
    Routine main = NetworkService().CallAPI(AppConst::ApiHost + "v1/x?user_id=7&game_ids=12,15&status=", {});

    Run(std::move(common));
    EXPECT_EQ(scripted.Requests().back().target,
              "/common/api/v1/res/package?platform=android&channel_id=2&device=mobile&framework_ver=1.0");
    EXPECT_THAT(OwnHeaders(),
                ElementsAre(Pair("app-id", "pomari"), Pair("ts", "1720000000"),
                            Pair("app-sign", "D9BD128D2DCAF047FD4E8287BCD2858B"), Pair("platform", "android"),
                            Pair("client-type", "app"), Pair("nonce", testing::MatchesRegex("[1-9][0-9]{4}"))));

    Run(std::move(main));
    EXPECT_EQ(scripted.Requests().back().target,
              "/v1/"
              "x?user_id=7&game_ids=12,15&status=&platform=android&channel_id=2&device=mobile&version=1.0&user_token="
              "secret-t0ken");
    EXPECT_THAT(OwnHeaders(), ElementsAre(Pair("ts", "1720003600"), Pair("app-id", "2"),
                                          Pair("app-sign", "4E588DF2BBFD69772911031A3EF2935D"),
                                          Pair("platform", "android"), Pair("client-type", "app"),
                                          Pair("channel-id", "2"), Pair("device", "mobile"), Pair("user-id", "7")));
}

TEST_F(RequestTest, TheSignatureTakesOnlyTheFirstWholePairOfEachName) {
    // Signed as "a=x+y%e4%b8%ad%2f~*&b=2&e=5".
    EXPECT_EQ(NetworkService().GetSign("u?b=2&&a=X y中/~*&b=3&c=&=4&d=1=2&e==5&f"), "8BFCD5A209A903C388CADAC8E46A492D");
    // The salt alone.
    EXPECT_EQ(NetworkService().GetSign("u?a=1?b=2"), "466DD516106C8849CD1334E0B247874F");
}

TEST_F(RequestTest, EveryBadReplyEndsInExactlyOneCallback) {
    const std::string noConnection = "连接服务器失败，请检查网络连接是否正常";
    const std::string brackets(10'000, '[');
    const std::string notUtf8 = Success("{\"name\":\"\xFF\xFE\"}");
    // States 100 bytes but sends 14, so the client has a success status and a plausible beginning
    // when the script ends.
    const auto cutOff = [](const auto&, const auto& client) {
        client.SendHead(200, {{"Content-Length", "100"}});
        client.Send(R"({"err_code":0,)");
    };
    const auto ok = [](std::string body) { return ScriptedServer::Replying(200, std::move(body)); };
    // Each row gives the code and message that a client should end with. A body that does not
    // parse comes back as -1 with its raw text. Where an err_msg can be read it is used, even as a
    // number: 5 becomes "5", just as the text "9" becomes the code 9.
    const struct {
        const char* name;
        ScriptedServer::Script script;  ///< Without one, the connection is refused.
        int code;
        std::string message;
        std::string commonMessage;  ///< Where the common API's client fails by itself.
    } cases[] = {
        {"HTML", ok("<html>"), -1, "<html>"},
        {"empty", ok(""), -1, ""},
        {"cut off", cutOff, -1, "网络连接异常，错误码：200"},
        {"an array", ok("[1]"), -1, "[1]"},
        {"no code", ok(R"({"err_msg":"m","data":{}})"), -1, "m"},
        {"a word as code", ok(R"({"err_code":"abc","err_msg":5,"data":{}})"), -1, "5"},
        {"a list as data", ok(Success("[]")), -1, Success("[]")},
        {"500", ScriptedServer::Replying(500, R"({"err_code":"9","err_msg":"忙"})"), 9, "忙",
         "网络连接异常，错误码：500"},
        {"refused", nullptr, -1, noConnection},
        {"timed out", [](const auto&, const auto& client) { client.Stall(); }, -1, noConnection},
        {"nested", ok(brackets), -1, brackets},
        {"not UTF-8", ok(notUtf8), -1, notUtf8},
    };

    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        if (bad.script) scripted.Answer(bad.script);
        const std::string url = bad.script ? scripted.Url() : ScriptedServer::RefusingUrl();
        // Only the stalled row should run into its timeout; the others get 30, so that a slow
        // machine cannot turn them into one. The std::string makes == compare characters and not
        // pointers.
        const float timeout = bad.name == std::string("timed out") ? 0.1f : 30;
        std::vector<std::pair<int, std::string>> results;
        const auto onReply = [&](bool isOk, const std::string& text) {
            const auto result = JsonDataHelper::GetModel<LevelInfo>(isOk, text);
            EXPECT_FALSE(result.Data);
            results.emplace_back(result.Code, result.ErrMsg);
        };
        Run(NetworkService(timeout).CallAPI(url, {&owner, onReply}));
        Run(CommonNetwork(timeout).CallAPI(url, {&owner, onReply}));
        const auto main = std::pair(bad.code, bad.message);
        // Two entries, the main client's first, mean one callback from each. In the 500 row they
        // differ: the main client reads the body and gives 9, while the common one gives -1 with
        // the status.
        EXPECT_THAT(results, ElementsAre(main, bad.commonMessage.empty() ? main : std::pair(-1, bad.commonMessage)));
    }
}

TEST_F(RequestTest, AReplyTooLargeToHoldFailsAsANetworkErrorWithoutTakingItsSize) {
    // Far more than the bound, but sent only until the client hangs up, or up to this, so that a client that held
    // everything would show it in its memory without filling the machine's.
    constexpr int64_t kSent = 16 * HttpTransfer::kMaxHeldBody;
    // This is 3 GiB. The cast comes before the shift because the result does not fit a 32-bit int.
    constexpr int64_t kStated = int64_t(3) << 30;
    const std::string piece(1 << 20, '[');
    // Sends 1 MiB pieces until Send fails, which is how a hang-up shows. A chunk is headed by its
    // size in hex, here 100000. Neither script finishes its body: one stops short of the stated
    // length and the other sends no closing zero-size chunk.
    const auto stream = [&](const ScriptedServer::Connection& client, bool isChunked) {
        for (int64_t sent = 0; sent < kSent; sent += int64_t(piece.size())) {
            const std::string chunk = isChunked ? Format("{:x}\r\n{}\r\n", piece.size(), piece) : piece;
            if (!client.Send(chunk)) return;
        }
    };
    const struct {
        const char* name;
        ScriptedServer::Script script;
    } cases[] = {
        {"stated",
         [&](const auto&, const auto& client) {
             client.SendHead(200, {{"Content-Length", std::to_string(kStated)}});
             stream(client, false);
         }},
        {"chunked",
         [&](const auto&, const auto& client) {
             client.SendHead(200, {{"Transfer-Encoding", "chunked"}});
             stream(client, true);
         }},
    };
    SignIn(7);
    for (const auto& large : cases) {
        SCOPED_TRACE(large.name);
        scripted.Answer(large.script);
        AppConst::ApiHost = scripted.Url(large.name) + "/";
        test::ResetPeakMemory();
        const int64_t peakBefore = test::PeakMemory();
        std::vector<std::string> results;
        const auto onLevels = [&](bool ok, const std::string& message, const std::vector<LevelInfo>& levels) {
            results.push_back(Format("{} {} {}", ok, message, levels.size()));
        };
        Run(LevelDal::GetList(4, {&owner, onLevels}));
        // With the 32 MiB bound named in the logged message, growth of up to 128 MiB is allowed,
        // while holding all that is sent would take 512.
        if (test::kPeakIsTheProgramsOwn) EXPECT_LT(test::PeakMemory() - peakBefore, 4 * HttpTransfer::kMaxHeldBody);
        EXPECT_THAT(results, ElementsAre("false 网络连接异常，错误码：200 0"));
        const std::string address = scripted.Url(large.name) + "/v1/game/list";
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(Format("The response from {} is larger than 32 MiB, so it is not read", address)));
    }
    // The scripts read what this test holds.
    scripted.Stop();
}

TEST_F(RequestTest, AReplyPackedAsTheAppNeverAsksForFailsAsANetworkErrorThatIsLogged) {
    const std::string list = dataFolder.Write("list.json", Success(R"([{"game_id": 5, "category_id": 4}])"));
    test::ChildProcess packer({"gzip", "-k", list});
    // gzip writes list.json.gz beside its input. Without waiting for it to end, the read below
    // could find the file missing or half written.
    ASSERT_EQ(packer.Wait(), 0);
    const std::string packed = files::Read(list + ".gz").value();
    scripted.Answer([&](const auto& request, const auto& client) {
        EXPECT_EQ(request.Header("Accept-Encoding"), "");
        client.Reply(200, packed, {{"Content-Encoding", "gzip"}});
    });
    AppConst::ApiHost = scripted.Url() + "/";
    std::vector<std::string> results;
    const auto onLevels = [&](bool ok, const std::string& message, const std::vector<LevelInfo>& levels) {
        results.push_back(Format("{} {} {}", ok, message, levels.size()));
    };
    Run(LevelDal::GetList(4, {&owner, onLevels}));
    EXPECT_THAT(results, ElementsAre("false 网络连接异常，错误码：200 0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(Format("The response from {}/v1/game/list is encoded as gzip, which was not "
                                                 "asked for, so it is not read",
                                                 scripted.Url())));
    scripted.Stop();
}

TEST_F(RequestTest, ARequestEndsWithItsHost) {
    scripted.Answer([](const auto&, const auto& client) { client.Stall(); });
    auto& screen = Spawn();
    // The callback is passed without an owner, so it is the end of the routine that has to keep it
    // quiet.
    screen.StartRoutine(NetworkService().CallAPI(scripted.Url(), [](bool, const std::string&) { FAIL(); }));
    // Waits until the server has the request, so that the screen is destroyed in mid-flight and
    // not before anything was sent.
    ASSERT_TRUE(StepUntil([&] { return !scripted.Requests().empty(); }));
    screen.Owner().Destroy();
    Settle();
}

TEST_F(RequestTest, LoginRequestsEscapeWhatWasTypedAndKeepTheirFieldOrder) {
    Run(UserDal::GetCaptcha("1 3&user_id=9", {}));
    EXPECT_EQ(scripted.Requests().back().Query("mobile"), "1 3&user_id=9");

    // Only the longitude is set, so lat has to come out as 0.
    Preferences::SetFloat(shell::UserDefaultKey::GPS_Longitude, 121.5f);
    Run(UserDal::MobileLogin("138&", "1 2", {}));
    const auto request = scripted.Requests().back();
    EXPECT_EQ(request.method + " " + request.Header("Content-Type"), "POST application/x-www-form-urlencoded");
    EXPECT_THAT(request.body, testing::HasSubstr("&mobile=138%26&captcha=1+2&"));
    // login_device comes twice, first describing the device and later as "mobile", so the fields
    // are matched as an ordered list and not by name. The typed values are left open here because
    // the raw body above has already fixed them.
    EXPECT_THAT(
        HttpForm::Decode(request.body).fields,
        ElementsAre(Pair("lat", "0"), Pair("lng", "121.5"),
                    Pair("login_device",
                         testing::MatchesRegex("框架版本:1.0 系统:.+ 设备型号：.+ 内存：[0-9]+ 启动时间： 渠道ID：2")),
                    Pair("mobile", _), Pair("captcha", _), Pair("channel_id", "2"), Pair("platform", "android"),
                    Pair("device_id", application::DeviceIdentifier()), Pair("login_device", "mobile"),
                    Pair("device", "mobile")));
}

TEST_F(RequestTest, TheHomePageReadsItsThreeListsLeniently) {
    // Types and gaps vary on purpose: an id as text becomes the number 4, an empty list in place
    // of an object gives an Id of 0, a numeric album_id becomes "8", and an entry without items
    // gets an empty list. In the recommend list, video_id fills Album_id and collect_num fills
    // New_sn.
    scripted.Answer(200, Success(R"({"position": [{"link_data": {"id": "4"}}, {"link_data": []}],
        "data": [{"items": [{"album_id": 8}]}, {}], "recommend": [{"video_id": 3, "collect_num": 1.5}]})"));
    MainInfo page;
    Run(VideoDal::GetMainData({&owner, [&](bool, const std::string&, const MainInfo& info) { page = info; }}));
    EXPECT_EQ(page.MainPositionList.at(0).Link_data.Id, 4);
    EXPECT_EQ(page.MainPositionList.at(1).Link_data.Id, 0);
    EXPECT_EQ(page.MainDataList.at(0).Items.at(0).Album_id, "8");
    EXPECT_TRUE(page.MainDataList.at(1).Items.empty());
    EXPECT_EQ(page.MainRecommendList.at(0).Album_id + " " + page.MainRecommendList.at(0).New_sn, "3 1.5");
}

}  // namespace
}  // namespace pomari::server
