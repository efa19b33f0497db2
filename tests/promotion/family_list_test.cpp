#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/fake_host.h"
#include "support/server_test.h"

namespace pomari::promotion {
namespace {

using testing::Contains;

class FamilyListTest : public test::ServerTest {
protected:
    void Open(const std::string& scene, std::string_view records) {
        scripted.Answer(200, Success(records));
        Scene::Load(scene);
        Step(3);
        Settle();
        Step();
    }

    static Handle<SceneObject> Cards() { return SceneObject::Find("Row/Content"); }
    static SceneObject& Part(int card, std::string_view path) { return *Cards()->ChildAt(card)->Child(path); }
    void TapPart(int card, std::string_view path) { Tap(Apply(Canvas::ToScreen(Part(card, path)), Vec2(0))); }
    static std::string Message() { return SceneObject::Find("PanelMessage/Box/Message")->Get<Text>()->text; }

    test::FakeHost host;
};

TEST_F(FamilyListTest, EachCardActsOnItsOwnRecordUnlessItIsInDevelopment) {
    host.failing = "isInstallPackageName";
    Open("MoreScene", R"([{"package_name": "twin", "android_download_url": "first", "status": true},
                          {"package_name": "twin", "android_download_url": "second", "status": "1"},
                          {"package_name": "soon"}])");
    const auto label = [](int card) { return Part(card, "DownloadBtn/Text").Get<Text>()->text; };
    EXPECT_EQ(label(1), "下载") << "a check that fails counts as not installed";
    EXPECT_EQ(label(2), "开发中");

    Host::Send("MoreCtl", "InstallAppReceiverBroadcast", "soon");
    Step(2);
    EXPECT_EQ(label(2), "进入应用");
    EXPECT_EQ(label(0), "下载");

    host.calls.clear();
    TapPart(1, "DownloadBtn");
    TapPart(2, "DownloadBtn");
    EXPECT_THAT(host.calls, testing::ElementsAre("activityUtilsInvoke(goToScore,twin,second,)"));
}

TEST_F(FamilyListTest, TheLoadingPanelGoesWithAFailureAndWithTheScene) {
    for (const auto& [scene, failure] :
         {std::pair{"MoreScene", "获取app信息失败："}, {"AppListScene", "数据加载失败："}}) {
        scripted.Answer(200, R"({"err_code": 1, "err_msg": "坏了"})");
        Scene::Load(scene);
        Step(3);
        Settle();
        EXPECT_EQ(Message(), std::string(failure) + "坏了");
        EXPECT_FALSE(SceneObject::Find("PanelLoading"));

        scripted.Answer([](const auto&, const auto& connection) { connection.Stall(); });
        Scene::Load(scene);
        Step(3);
        EXPECT_TRUE(SceneObject::Find("PanelLoading"));
        Scene::Load("TransitionScene");
        Step();
        EXPECT_FALSE(SceneObject::Find("PanelLoading")) << scene;
    }
}

TEST_F(FamilyListTest, TheShowcaseLeavesOutThisAppAndGivesButtonsOnlyForWhatExists) {
    Open("AppListScene", R"([{"package_name": "com.vek.zuv.erge"}, {"package_name": "com.vek.zuv.erge"},
                             {"package_name": "soon", "status": 2},
                             {"app_id": 7, "android_download_url": "there", "status": 1},
                             {"package_name": "film", "video_url": "/etc/hostname", "status": 1}])");
    ASSERT_EQ(Cards()->ChildCount(), 3);
    EXPECT_THAT(host.calls, Contains("activityUtilsInvoke(checkAppsInstall,soon,,film)"));
    EXPECT_FALSE(Part(0, "DownBt").IsActive());
    EXPECT_FALSE(Part(1, "VideoBt").IsActive());

    TapPart(1, "DownBt");
    Settle();
    EXPECT_EQ(host.calls.back(), "activityUtilsInvoke(goToScore,,there,)");
    EXPECT_EQ(scripted.Requests("app-click").at(0).Query("app_id"), "7");

    TapPart(2, "VideoBt");
    EXPECT_EQ(Message(), "视频加载失败");
}

TEST_F(FamilyListTest, TheScreensShapeChoosesTheScreenshots) {
    for (const auto& [width, pages] : {std::pair{1559, 2}, {1400, 1}, {1000, 1}, {960, 3}}) {
        application::Current().screenWidth = width;
        application::Current().screenHeight = 700;
        Open("AppListScene", R"([{"status": 1, "images1": [""], "images2": ["", ""], "images3": ["", "", ""]}])");
        for (int visit = 0; visit < 2; ++visit) {
            Tap("ImageBt");
            EXPECT_EQ(SceneObject::Find("Pages")->ChildCount(), pages) << width;
            EXPECT_EQ(SceneObject::Find("Dots")->ChildCount(), pages) << width;
            Tap("AppListUi/btnBack");
        }
    }
}

}  // namespace
}  // namespace pomari::promotion
