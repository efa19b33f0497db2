/*
 * Exercises the client's request functions against a server over HTTP and checks the data,
 * messages and log lines that come back. The fixture calls `UseLocalServer` before each test body;
 * a test then writes files through `content`, sends requests through `Ask` or `Run`, and compares
 * what the callbacks stored. Package and picture addresses found in the answers are downloaded
 * with `Fetch`. The last test launches the server program as a child process instead and points
 * the client at the port that it announces.
 */
#include <sys/wait.h>

#include <csignal>
#include <cstdio>

#include "engine/core/format.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/preferences.h"
#include "server/app_const.h"
#include "server/assist_service.h"
#include "server/common_dal.h"
#include "server/level_dal.h"
#include "server/recommend_dal.h"
#include "server/task_dal.h"
#include "server/user_dal.h"
#include "server/video_dal.h"
#include "shell/user_default_key.h"
#include "support/server_test.h"

namespace pomari::server {
namespace {

using packages::LevelResInfo;
using packages::RecommendResInfo;
using testing::HasSubstr;

class LocalServerTest : public test::ServerTest {
protected:
    LocalServerTest() { UseLocalServer(); }

    /// Runs a request and gives its data; `message` then holds its message.
    template <class T, class... Parameters, class... Arguments>
    T Ask(Routine (*request)(Parameters...), Arguments... arguments) {
        // Both start values matter: a callback that never comes leaves "no callback" in `message`,
        // which no test expects, so silence is not mistaken for an empty but successful answer.
        T data{};
        message = "no callback";
        // The success flag is dropped, so tests tell a refusal by its message. The callback writes
        // to `data` by reference and therefore has to come before `Ask` returns.
        const auto keep = [&](bool, const std::string& text, const T& received) {
            message = text;
            data = received;
        };
        Run(request(arguments..., {&owner, keep}));
        return data;
    }

    /// The stamps of the level lists, the level packages, the module packages and the apps.
    std::array<int64_t, 4> Stamps() {
        // Two requests fill one result. `value()` throws when an answer carries no stamps, so a
        // failed request ends the test here.
        CacheTimeInfo levels;
        CommonCacheTimeInfo common;
        Run(LevelDal::GetCacheTime({&owner, [&](bool, const auto& stamps) { levels = stamps.value(); }}));
        Run(CommonDal::GetCacheTime({&owner, [&](const auto& stamps) { common = stamps.value(); }}));
        // Tests address the stamps by these positions, 0 to 3, so the order must stay.
        return {levels.LevelList, levels.Res, common.AppRecommendPackage, common.AppList};
    }

    // Downloads without the client's request functions, so that a test can see the status, the
    // headers and the body. The coroutine's result is taken by a direct call to `await_resume`,
    // which is why the transfer has to be done first.
    HttpResponse Fetch(const std::string& url, HttpFields headers = {}) {
        HttpTransfer transfer({.url = url, .headers = std::move(headers), .timeoutSeconds = 20});
        EXPECT_TRUE(StepUntil([&] { return transfer.IsDone(); }));
        return transfer.await_resume();
    }

    // Only the first level's package varies. The other entries stay the same between calls, which
    // lets a test tell what one changed package affects. `files/b.zip` is listed although no test
    // writes it.
    void WriteCatalogue(const std::string& firstPackage) {
        content.Write("catalogue.json", R"({"levels": [
            {"game_id": 101, "category_id": 1, "name": "甲", "file": "files/)" +
                                            firstPackage + R"("},
            {"game_id": 201, "category_id": 2, "name": "乙", "file": "files/b.zip"}],
            "modules": [{"res_id": 4, "file": "files/m.zip"}], "apps": [{"app_id": "shizi", "icon": "files/i.png"}]})");
    }

    std::string message;
};

TEST_F(LocalServerTest, WithoutContentTheEndpointsAnswerAndTheListsAreEmpty) {
    SignIn(1);
    EXPECT_TRUE(Ask<std::vector<LevelInfo>>(&LevelDal::GetList, 1).empty());
    EXPECT_EQ(message, "");
    Ask<MainInfo>(&VideoDal::GetMainData);
    EXPECT_EQ(message, "");
    // `value()` makes a missing version fail the test as well.
    EXPECT_EQ(Ask<std::optional<VersionInfo>>(&AssistService::GetVersion).value().Version, 1);

    bool completed = false;
    Run(TaskDal::CompleteTask({&owner, [&](bool ok) { completed = ok; }}));
    EXPECT_TRUE(completed);
    // This request takes no callback; its effect is the preference that it stores.
    Run(AssistService::GetIsChinaClient());
    EXPECT_EQ(Preferences::GetInt(shell::UserDefaultKey::IsChinaClient), 1);
    // Without a callback the log is the only evidence that the server answered.
    Run(AssistService::AppListClickStats(3));
    EXPECT_TRUE(WasLogged(R"("data":"success")"));
    // The space, the ampersand and the Chinese characters have to arrive unchanged. The 50,000
    // colons make the request large and must not show up in the printed line.
    Run(AssistService::AddException("坏 了&", std::string(50'000, ':'), {}));
    EXPECT_EQ(Printed(), "error report from user 1: 坏 了&\n");
}

TEST_F(LocalServerTest, AWrongSignatureIsRefused) {
    // Changes what the client signs with after the fixture has set up the server. Two different
    // request classes must then get the refusal.
    std::swap(AppConst::ChannelTag_Android, AppConst::CommonSecret);
    Ask<std::vector<LevelInfo>>(&LevelDal::GetList, 1);
    EXPECT_EQ(message, "签名错误");
    Ask<std::vector<RecommendResInfo>>(&RecommendDal::GetResList);
    EXPECT_EQ(message, "签名错误");
}

TEST_F(LocalServerTest, ThePrintedCodeSignsInOnceAndAlwaysToTheSameAccount) {
    const std::string mobile = "13800000000";
    const auto login = [&](const std::string& code) {
        return Ask<std::optional<UserInfo>>(&UserDal::MobileLogin, mobile, code);
    };
    const auto newCode = [&] {
        EXPECT_TRUE(Ask<bool>(&UserDal::GetCaptcha, mobile));
        // The code is the last word printed. Starting after the last space and taking four
        // characters leaves out the line's end: "... 1234\n" gives "1234".
        return Printed().substr(Printed().rfind(' ') + 1, 4);
    };
    const std::string code = newCode();
    // A wrong attempt must not use up the code, since the right one is still accepted next.
    EXPECT_FALSE(login("wrong"));
    EXPECT_EQ(message, "验证码错误");
    const UserInfo user = login(code).value();
    EXPECT_TRUE(user.UserId > 0 && !user.UserToken.empty());
    // The same code was accepted a moment ago, so a second use is refused.
    EXPECT_FALSE(login(code));

    // The account must not depend on the first server's memory: after another `UseLocalServer`, a
    // new code for the same number leads to the same id.
    UseLocalServer();
    EXPECT_EQ(login(newCode()).value().UserId, user.UserId);
}

TEST_F(LocalServerTest, RebuiltContentRaisesOnlyTheStampsAndVersionsThatChanged) {
    WriteCatalogue("a.zip");
    content.Write("files/i.png", "old picture");
    content.Write("files/m.zip", "12345");
    // The baseline, taken before any file changes.
    const auto stamps = Stamps();
    const auto packages = Ask<std::vector<LevelResInfo>>(&LevelDal::GetResList);
    const auto icon = [&] { return Ask<std::vector<promotion::AppInfo>>(&RecommendDal::GetAppList).at(0).Thumb; };
    const std::string oldIcon = icon();
    // Category 2 holds only level 201, so the filter is seen to work by its name coming first.
    EXPECT_EQ(Ask<std::vector<LevelInfo>>(&LevelDal::GetList, 2).at(0).LevelName, "乙");
    const RecommendResInfo module = Ask<std::vector<RecommendResInfo>>(&RecommendDal::GetResList).at(0);
    // The module's id, the size of its file and the downloaded bytes: "12345" is 5 bytes long.
    EXPECT_EQ(Format("{} {} {}", module.LevelId, module.SizeByte, Fetch(module.LevelFile).body), "4 5 12345");

    // Changes one level's package and the app's picture, and nothing about names, categories or
    // the module.
    WriteCatalogue("a2.zip");
    content.Write("files/i.png", "new picture");
    // Level list and module stamps stay equal; the level package stamp rises for `a2.zip` and the
    // app stamp for the picture.
    EXPECT_THAT(Stamps(), testing::ElementsAre(stamps[0], testing::Gt(stamps[1]), stamps[2], testing::Gt(stamps[3])));
    // The catalogue still names `files/i.png`, yet the address differs, so a picture kept under
    // the old address is not taken for the new one.
    EXPECT_NE(icon(), oldIcon);
    EXPECT_EQ(Fetch(icon()).body, "new picture");

    UseLocalServer();
    const auto rebuilt = Ask<std::vector<LevelResInfo>>(&LevelDal::GetResList);
    EXPECT_EQ(rebuilt.at(0).LevelFile, localServer->Address() + "files/a2.zip");
    // Versions are text and are compared as numbers, because as text "10" would sort before "9".
    EXPECT_GT(std::stof(rebuilt.at(0).Version), std::stof(packages.at(0).Version));
    EXPECT_EQ(rebuilt.at(1).Version, packages.at(1).Version);
}

TEST_F(LocalServerTest, PackagesOnAnotherHostKeepTheirAddressAndTheOthersGetTheServers) {
    content.Write("files/a.zip", "12345");
    // Covers a path of the server's own, an address with a port and one with its scheme in
    // capitals; the last must still count as a full address.
    content.Write("catalogue.json", R"({"levels": [
        {"game_id": 1, "category_id": 1, "name": "a", "file": "files/a.zip"},
        {"game_id": 2, "category_id": 1, "name": "b", "file": "http://packages.example:8000/levels/b.zip"},
        {"game_id": 3, "category_id": 1, "name": "c", "file": "HTTPS://packages.example/c.zip"}],
        "modules": [{"res_id": 5, "file": "https://packages.example/m.zip"}, {"res_id": 6, "file": "files/a.zip"}]})");
    std::vector<std::string> levels;
    for (const LevelResInfo& level : Ask<std::vector<LevelResInfo>>(&LevelDal::GetResList)) {
        levels.push_back(level.LevelFile);
    }
    const std::string local = localServer->Address();
    EXPECT_THAT(levels, testing::ElementsAre(local + "files/a.zip", "http://packages.example:8000/levels/b.zip",
                                             "HTTPS://packages.example/c.zip"));

    std::vector<std::string> modules;
    for (const RecommendResInfo& module : Ask<std::vector<RecommendResInfo>>(&RecommendDal::GetResList)) {
        modules.push_back(Format("{} {}", module.LevelFile, module.SizeByte));
    }
    // A package on another host is listed with size 0, a local one with the size of its file.
    EXPECT_THAT(modules, testing::ElementsAre("https://packages.example/m.zip 0", local + "files/a.zip 5"));
}

TEST_F(LocalServerTest, ServesRangesOfItsFilesAndNothingElse) {
    content.Write("files/p.zip", "0123456789");
    WriteCatalogue("p.zip");
    // The file has 10 bytes, at positions 0 to 9. An end past the last byte is cut back (8-99
    // becomes 8-9), "-3" means the last three bytes (from 10 - 3 = 7), and a start at 10 lies
    // beyond the end, which gives 416 and no body.
    const std::pair<const char*, const char*> ranges[] = {{"bytes=0-", "206 bytes 0-9/10 0123456789"},
                                                          {"bytes=7-", "206 bytes 7-9/10 789"},
                                                          {"bytes=8-99", "206 bytes 8-9/10 89"},
                                                          {"bytes=-3", "206 bytes 7-9/10 789"},
                                                          {"bytes=10-", "416 bytes */10 "}};
    for (const auto& [range, expected] : ranges) {
        const HttpResponse response = Fetch(localServer->Address() + "files/p.zip", {{"Range", range}});
        // The transfer's error text is appended too, so a failed transfer cannot match.
        EXPECT_EQ(Format("{} {} {}{}", response.status, FindField(response.headers, "Content-Range"), response.body,
                         response.error),
                  expected);
    }
    // A missing file, a path that leaves `files/` through an encoded slash, and the catalogue
    // itself, which exists but is not served.
    for (const char* path : {"files/missing.zip", "files/..%2fcatalogue.json", "catalogue.json"}) {
        EXPECT_EQ(Fetch(localServer->Address() + path, {{"Range", "bytes=0-"}}).status, 404) << path;
    }
}

TEST_F(LocalServerTest, TheProgramAnnouncesItsPortRefusesATakenOneAndStopsOnASignal) {
    // The shell prints its process id and `exec` then turns that same process into the server, so
    // the id can be signalled later. Errors go into the same pipe as the output.
    const auto start = [&](const std::string& options) {
        const std::string program = application::ProgramFolder() + "/pomari-server";
        return popen(Format("echo $$; exec '{}' --data-dir '{}' {} 2>&1", program, dataFolder.Path(), options).c_str(),
                     "r");
    };
    const auto readLine = [](FILE* output) {
        char line[256] = {};
        return std::string(std::fgets(line, sizeof line, output) ? line : "");
    };

    // Port 0 lets the system choose a free port, which the second line then tells.
    FILE* server = start("--port 0");
    const int process = std::stoi(readLine(server));
    const std::string line = readLine(server);
    EXPECT_THAT(line, testing::MatchesRegex("listening on http://127.0.0.1:[0-9]+/\n"));
    // The last colon stands before the port and `atoi` stops at the slash: ":41234/" gives 41234.
    const int port = std::atoi(line.c_str() + line.rfind(':') + 1);
    UseServerAt(Format("http://127.0.0.1:{}/", port));
    EXPECT_GT(Stamps()[0], 0);

    // The first server must still be running here, because the first case asks for the port that
    // it holds.
    for (const std::string& bad :
         {Format("--port {}", port), std::string("--config missing.json"), std::string("--what")}) {
        FILE* refused = start(bad);
        // Skips the process id; the complaint is on the next line.
        readLine(refused);
        EXPECT_THAT(readLine(refused), HasSubstr("pomari-server: "));
        // `pclose` gives a wait status, not an exit code, so exit code 2 has to be encoded the
        // same way.
        EXPECT_EQ(pclose(refused), W_EXITCODE(2, 0)) << bad;
    }
    kill(process, SIGTERM);
    // Status 0 means that the server ended by itself with code 0; death by the signal would give a
    // nonzero status.
    EXPECT_EQ(pclose(server), 0);
}

}  // namespace
}  // namespace pomari::server
