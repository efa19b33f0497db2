/*
 * Runs the two scenes that list apps against a scripted server and a fake host, from the records
 * to the labels, buttons and pictures of the cards. Opening a scene fetches the list, the cards
 * are built from it, and their pictures then arrive on their own. The later tests load many
 * pictures to check the limits on memory, on simultaneous fetches and on repeated requests.
 */
#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "engine/assets/asset_budget.h"
#include "engine/core/json.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/colors.h"
#include "support/fake_host.h"
#include "support/peak_memory.h"
#include "support/server_test.h"
#include "toolkit/async_image_behaviour.h"

namespace pomari::promotion {
namespace {

using testing::Contains;

// Opens a scene with given records and reaches into its cards by position. Cards are looked up
// anew at each call, since loading a scene replaces them.
class FamilyListTest : public test::ServerTest {
protected:
    /// Serves the picture at every address of a PNG file, and the list at any other.
    void Open(const std::string& scene, std::string_view records, const std::string& picture = {}) {
        // The list and the picture are captured by value, as requests are answered after this
        // function has returned.
        scripted.Answer([list = Success(records), picture](const auto& request, const auto& connection) {
            connection.Reply(200, request.Path().ends_with(".png") ? picture : list);
        });
        Scene::Load(scene);
        Step(3);
        Settle();
        Step();
    }

    static Handle<SceneObject> Cards() { return SceneObject::Find("Row/Content"); }
    static SceneObject& Part(int card, std::string_view path) { return *Cards()->ChildAt(card)->Child(path); }
    // Taps the part's origin, converted from canvas to screen coordinates.
    void TapPart(int card, std::string_view path) { Tap(Apply(Canvas::ToScreen(Part(card, path)), Vec2(0))); }
    /// A released app for each address.
    static std::string Naming(const std::vector<std::string>& pictures) {
        Json records = Json::array();
        for (size_t index = 0; index < pictures.size(); ++index) {
            records.push_back({{"package_name", Format("app.{}", index)}, {"image", pictures[index]}, {"status", 1}});
        }
        return ToText(records);
    }
    /// The cards that show a picture that came, and not their placeholder.
    static std::vector<std::shared_ptr<Sprite>> PicturesShown() {
        std::vector<std::shared_ptr<Sprite>> shown;
        for (const auto& card : Cards()->Children()) {
            const std::shared_ptr<Sprite>& sprite = card->Child("Image")->Get<Image>()->sprite;
            if (sprite->name != "Sprites/Common/placeholder") shown.push_back(sprite);
        }
        return shown;
    }
    static std::string Message() { return SceneObject::Find("PanelMessage/Box/Message")->Get<Text>()->text; }

    test::FakeHost host;
};

TEST_F(FamilyListTest, EachCardActsOnItsOwnRecordUnlessItIsInDevelopment) {
    host.failing = "isInstallPackageName";
    // Two cards share a package but not an address, so a lookup by package would send the second
    // card to "first". A status of true or "1" counts as released, and a missing one as in
    // development.
    Open("MoreScene", R"([{"package_name": "twin", "android_download_url": "first", "status": true},
                          {"package_name": "twin", "android_download_url": "second", "status": "1"},
                          {"package_name": "soon"}])");
    const auto label = [](int card) { return Part(card, "DownloadBtn/Text").Get<Text>()->text; };
    EXPECT_EQ(label(1), "下载") << "a check that fails counts as not installed";
    EXPECT_EQ(label(2), "开发中");

    // Reports that "soon" was installed, which must change its own label and leave the others
    // alone.
    Host::Send("MoreCtl", "InstallAppReceiverBroadcast", "soon");
    Step(2);
    EXPECT_EQ(label(2), "进入应用");
    EXPECT_EQ(label(0), "下载");

    host.calls.clear();
    TapPart(1, "DownloadBtn");
    TapPart(2, "DownloadBtn");
    // Only one call: the third card now reads as installed, but being in development it still does
    // nothing.
    EXPECT_THAT(host.calls, testing::ElementsAre("activityUtilsInvoke(goToScore,twin,second,)"));
}

TEST_F(FamilyListTest, TheLoadingPanelGoesWithAFailureAndWithTheScene) {
    for (const auto& [scene, failure] :
         {std::pair{"MoreScene", "获取app信息失败："}, {"AppListScene", "数据加载失败："}}) {
        // The request itself succeeds with 200; the failure lies in err_code, and err_msg goes
        // into the message.
        scripted.Answer(200, R"({"err_code": 1, "err_msg": "坏了"})");
        Scene::Load(scene);
        Step(3);
        Settle();
        EXPECT_EQ(Message(), std::string(failure) + "坏了");
        EXPECT_FALSE(SceneObject::Find("PanelLoading"));

        // The answer never comes, so the panel can only go because its scene is left.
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
    // Five records give three cards: both that name this app are dropped, and the remaining ones
    // move up to positions 0, 1 and 2.
    ASSERT_EQ(Cards()->ChildCount(), 3);
    // The record without a package keeps an empty place between the commas.
    EXPECT_THAT(host.calls, Contains("activityUtilsInvoke(checkAppsInstall,soon,,film)"));
    EXPECT_FALSE(Part(0, "DownBt").IsActive());
    EXPECT_FALSE(Part(1, "VideoBt").IsActive());

    TapPart(1, "DownBt");
    Settle();
    EXPECT_EQ(host.calls.back(), "activityUtilsInvoke(goToScore,,there,)");
    // The tap is also reported to the server, with the numeric id as text.
    EXPECT_EQ(scripted.Requests("app-click").at(0).Query("app_id"), "7");

    // Having an address is enough for the button; that it leads to no playable video only shows
    // after the tap.
    TapPart(2, "VideoBt");
    EXPECT_EQ(Message(), "视频加载失败");
}

TEST_F(FamilyListTest, TheScreensShapeChoosesTheScreenshots) {
    // The ratios are about 2.23, 2.0, 1.43 and 1.37. The number of pages tells which set was
    // chosen, as images1 has one picture, images2 two and images3 three.
    for (const auto& [width, pages] : {std::pair{1559, 2}, {1400, 1}, {1000, 1}, {960, 3}}) {
        application::Current().screenWidth = width;
        application::Current().screenHeight = 700;
        Open("AppListScene", R"([{"status": 1, "images1": [""], "images2": ["", ""], "images3": ["", "", ""]}])");
        // The second visit shows whether pages and dots of the first are cleared or pile up.
        for (int visit = 0; visit < 2; ++visit) {
            Tap("ImageBt");
            EXPECT_EQ(SceneObject::Find("Pages")->ChildCount(), pages) << width;
            EXPECT_EQ(SceneObject::Find("Dots")->ChildCount(), pages) << width;
            Tap("AppListUi/btnBack");
        }
    }
}

TEST_F(FamilyListTest, LargePicturesTogetherStayWithinTheirBudgetAndThoseBeyondItKeepTheirPlaceholder) {
    // Each far within every bound of its own, and all of them together twice as much as the budget.
    constexpr int kSide = 2048;
    // Four bytes for each pixel: 2048 * 2048 * 4 is 16 MiB.
    constexpr uint64_t kPictureSize = uint64_t{kSide} * kSide * 4;
    // If the budget holds n pictures, this makes 2n + 2 cards, so more than half of them have to
    // go without.
    constexpr int kCards = AssetBudget::kMaxBytes * 2 / kPictureSize + 2;
    constexpr int64_t kLittleMemory = 64 << 20;
    std::vector<std::string> addresses;
    addresses.reserve(kCards);
    // Every address is different, so no picture is shared, and the query is there to be looked for
    // in the log.
    for (int index = 0; index < kCards; ++index) addresses.push_back(scripted.Url(Format("{}.png?key=hush", index)));
    const std::string picture = Bitmap(kSide, kSide, test::kRed).EncodePng();
    // The second time, those that were shown come from the cache, and the pictures of the first are gone.
    for (int visit = 0; visit < 2; ++visit) {
        test::ResetPeakMemory();
        const int64_t peakBefore = test::PeakMemory();
        Open("MoreScene", Naming(addresses), picture);
        Step();
        if (test::kPeakIsTheProgramsOwn) {
            // The allowance of 64 MiB is four such pictures, so decoding everything before
            // checking the budget would exceed it.
            EXPECT_LT(test::PeakMemory() - peakBefore, AssetBudget::kMaxBytes + kLittleMemory) << visit;
        }
        // Exactly as many as fit. On the second visit this also shows that leaving the scene gave
        // the budget back.
        EXPECT_EQ(PicturesShown().size(), AssetBudget::kMaxBytes / kPictureSize) << visit;
        Scene::Load("TransitionScene");
        Step();
    }
    EXPECT_TRUE(WasLogged("The picture at " + scripted.Url()));
    // The text after ".png" follows directly, which it couldn't if the query had been logged.
    EXPECT_TRUE(WasLogged(".png is not shown")) << "without the query";
}

TEST_F(FamilyListTest, OnlyAFewPicturesAreFetchedAtOnceAndAllOfThemCome) {
    std::vector<std::string> addresses;
    for (int index = 0; index < 12; ++index) addresses.push_back(scripted.Url(Format("{}.png", index)));
    const std::string picture = Bitmap(4, 4, test::kRed).EncodePng();
    std::atomic<int> underWay = 0, most = 0;
    scripted.Answer([&, list = Success(Naming(addresses))](const auto& request, const auto& connection) {
        if (!request.Path().ends_with(".png")) return connection.Reply(200, list);
        const int now = ++underWay;
        // Raises `most` to `now` unless it is already as high. When another thread gets in
        // between, the failed exchange loads its value into `before`, and the comparison is made
        // again.
        for (int before = most; now > before && !most.compare_exchange_weak(before, now);) {
        }
        // Long enough for every card's fetch to have started, were they not kept waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Counted down before the reply: afterwards, the client could already have started its
        // next fetch, and the count would be one too high.
        --underWay;
        connection.Reply(200, picture);
    });
    Scene::Load("MoreScene");
    // Until the scene is up there are no cards to look at, hence the check of Cards() first.
    ASSERT_TRUE(StepUntil([&] { return Cards() && PicturesShown().size() == addresses.size(); }));
    // Equality also shows that the limit is reached, and not that pictures come one by one.
    EXPECT_EQ(most, toolkit::AsyncImageBehaviour::kFetchesAtOnce);
    // The answer refers to local variables, so the server has to stop before they go out of scope.
    scripted.Stop();
}

TEST_F(FamilyListTest, OneAddressThatManyCardsNameIsRequestedOnceAndShownByAll) {
    Open("MoreScene", Naming(std::vector<std::string>(200, scripted.Url("one.png"))),
         Bitmap(4, 4, test::kRed).EncodePng());
    Step();
    const auto shown = PicturesShown();
    EXPECT_EQ(shown.size(), 200u);
    // The set compares pointers, so a size of 1 means that all 200 cards hold the same sprite.
    EXPECT_EQ(std::set(shown.begin(), shown.end()).size(), 1u) << "decoded once";
    EXPECT_EQ(scripted.Requests("one.png").size(), 1u);
}

}  // namespace
}  // namespace pomari::promotion
