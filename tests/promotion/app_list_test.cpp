/*
 * Checks when the list of apps is requested again and what is passed to the host for each app. The
 * list is kept in a file, and two stamps decide whether it is still good: the server's and the one
 * saved with the last successful fetch. Starting the overlay triggers the first request, and
 * dropping the service instance stands for a new run.
 */
#include "engine/platform/application.h"
#include "promotion/app_list_service.h"
#include "promotion/app_recommend_helper.h"
#include "server/common_cache_time_service.h"
#include "shell/game_manager.h"
#include "support/fake_host.h"
#include "support/server_test.h"

namespace pomari::promotion {
namespace {

using enum AppRecommendType;

// Two records share an id and one has an empty package, for the choice of the first match and the
// fallback to a built-in package name.
constexpr const char* kApps = R"([
    {"app_id": "shizi", "package_name": "first", "android_download_url": "market", "ios_download_url": "store"},
    {"app_id": "shizi", "package_name": "second"},
    {"app_id": "shuxue", "package_name": ""}])";

class AppListTest : public test::ServerTest {
protected:
    AppListTest() {
        scripted.Answer([](const auto& request, const auto& connection) {
            connection.Reply(200, request.Path().ends_with("v1/app/list") ? Success(kApps) : "");
        });
    }

    static AppListService& Apps() { return AppListService::getInstance(); }
    static server::CommonCacheTimeInfo& Stamps() { return server::CommonCacheTimeService::getInstance().CacheTime(); }

    void StartOverlay() {
        shell::GameManager::EnsureExists();
        Step();
        Settle();
    }
    /// Whether a new run would ask the server.
    bool Refetches() {
        // Compares counts before and after, because requests from earlier runs remain recorded.
        const size_t before = scripted.Requests("v1/app/list").size();
        AppListService::DestoryInstance();
        Apps().RequestList();
        Settle();
        return scripted.Requests("v1/app/list").size() > before;
    }
};

TEST_F(AppListTest, TheListIsFetchedAtStartAndAgainOnlyWhenStaleOrDamaged) {
    StartOverlay();
    EXPECT_EQ(Apps().GetList().size(), 3);
    EXPECT_TRUE(Refetches()) << "a local stamp of 0 vouches for nothing";
    // The server's stamp moves ahead of the local one, so one fetch follows; it brings the local
    // stamp to 50, and the next run asks nothing.
    Stamps().AppList = 50;
    EXPECT_TRUE(Refetches());
    EXPECT_FALSE(Refetches());
    // The stamps still agree, but a file that cannot be parsed has to be fetched again.
    dataFolder.Write("Config/AppList.txt", "[{");
    EXPECT_TRUE(Refetches());

    Stamps().AppList = 60;
    scripted.Answer(500, "");
    EXPECT_TRUE(Refetches());
    // A failed fetch must not advance the local stamp to 60, or the old list would pass for
    // current in later runs.
    EXPECT_EQ(Stamps().LocalAppList, 50);
    EXPECT_EQ(Apps().GetList().size(), 3);
}

TEST_F(AppListTest, TheHostGetsEachAppsPackageAndAddress) {
    // Optional, so that the host can be taken away in the middle of the test.
    std::optional<test::FakeHost> host(std::in_place);
    StartOverlay();
    for (const AppRecommendType subject : {Chinese, Math}) AppRecommendHelper::GoToApp(subject);
    EXPECT_THAT(host->calls, testing::ElementsAre("IsAppInstalled(GameManager,com.vek.app.chinese,3)",
                                                  "IsAppInstalled(GameManager,com.vek.pinying,0)",
                                                  "IsAppInstalled(GameManager,com.vek.app.english,1)",
                                                  "IsAppInstalled(GameManager,com.vek.app.math,2)",
                                                  "IsAppInstalled(GameManager,com.vek.zuv.erge,4)",
                                                  "GoToScore(first,market)", "GoToScore(com.vek.app.math,)"));
    // The known types have the values 0 to 4, so 5 lies just beyond them.
    EXPECT_EQ(Apps().GetBundleId(static_cast<AppRecommendType>(5)), "");

    host.reset();
    application::Current().settings["StoreUrl_shuxue"] = "fixed";
    // Without the host, the iOS address is used instead of the Android one.
    EXPECT_EQ(Apps().GetAppUrl(Chinese), "store");
    EXPECT_EQ(Apps().GetAppUrl(Math), "fixed");
}

}  // namespace
}  // namespace pomari::promotion
