/*
 * Follows the way from the carousel of apps through a subject's page to the download panel and the
 * start of a lesson, with scripted replies in place of a real server. OpenWithPackage does the
 * shared groundwork: its tap on btnExperience only fetches the catalogue, and later taps act on
 * the record which that leaves. The record is shared with RecommendResService, so a test can put a
 * lesson into a chosen download state by writing to it. Messages, requests and files in the data
 * folder then show what happened.
 */
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "lessons/drivers/math_scene_helper.h"
#include "loading/loading_ctrl.h"
#include "packages/recommend_res_service.h"
#include "promotion/app_list_service.h"
#include "promotion/app_recommend_helper.h"
#include "promotion/trial/app_level_download.h"
#include "promotion/trial/app_recommend.h"
#include "shell/user_default_key.h"
#include "support/fake_host.h"
#include "support/package_test.h"
#include "support/zip_builder.h"

namespace pomari::promotion {
namespace {

using enum AppRecommendType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class TrialTest : public test::PackageTest {
protected:
    // The same number appears in the folder AppRecommend/Item2, where this lesson's files are
    // unpacked.
    static constexpr int kMathLesson = 2;

    void Open(const std::string& scene) {
        Scene::Load(scene);
        Step(3);
        Settle();
    }

    /// Opens the maths page, and has its first tap fetch a catalogue that offers a package with this file.
    void OpenWithPackage(const std::string& file = "Game/resource_android/scene_1") {
        // The subject has to be chosen before the page is opened, because the page shows the one
        // it finds chosen.
        AppRecommendHelper::Choose(Math);
        Open("AppRecommendDetails");
        // This first offer comes before the catalogue because the catalogue quotes its url. The
        // catalogue then takes over the server's replies, so the package is offered again once it
        // has been fetched.
        Offer(test::MakeZip({{file, std::string(5000, 'x')}}));
        scripted.Answer(200, Success(Format(R"([{{"res_id": {}, "ver": "1.0", "file": "{}"}}])", kMathLesson, url)));
        Tap("btnExperience");
        Settle();
        Offer(package);
        record = packages::RecommendResService::getInstance().GetResInfo(kMathLesson);
        ASSERT_TRUE(record);
        ASSERT_FALSE(Shows("AppLevelDownload")) << "the child taps again";
    }

    static bool Shows(std::string_view path) { return bool(SceneObject::Find(path)); }
    static float ScaleOf(std::string_view path) { return SceneObject::Find(path)->LocalScale().x; }
    // A lesson counts as started as soon as LoadingCtrl is loading; its scene need not have
    // appeared.
    static bool LessonStarts() { return loading::LoadingCtrl::getInstance().IsLoading; }
    /// Closes the message box when it has come, and gives its text.
    std::string DismissMessage() {
        // The text is read before the tap, since the box is gone afterwards.
        EXPECT_TRUE(StepUntil([] { return Shows("PanelMessage"); }));
        const std::string text = SceneObject::Find("PanelMessage/Box/Message")->Get<Text>()->text;
        Tap("PanelMessage/Box/btnCancel");
        return text;
    }

    test::FakeHost host;
    packages::RecommendResService::Record record;
};

TEST_F(TrialTest, TheCarouselLeavesOutTheAppsOwnSubject) {
    // Out of five subjects in a fixed order, the app's own is dropped: Velmora for "pomari", Math
    // for "shuxue". An unknown name is treated like the Chinese app.
    EXPECT_THAT(AppRecommend::SubjectsFor("pomari"), ElementsAre(Chinese, Math, English, Spell));
    EXPECT_THAT(AppRecommend::SubjectsFor("shuxue"), ElementsAre(Chinese, English, Spell, Velmora));
    EXPECT_THAT(AppRecommend::SubjectsFor("unknown"), ElementsAre(Math, English, Spell, Velmora));
}

TEST_F(TrialTest, ASwipeBringsTheNextItemToTheMiddleAndATapOpensItsAppOrItsPage) {
    Open("AppRecommend");
    EXPECT_NEAR(ScaleOf("MoreAnima2"), 1, 0.01);
    Drag({900, 300}, {700, 300});
    StepSeconds(1);
    EXPECT_NEAR(ScaleOf("MoreAnima2"), 0.6, 0.01);
    EXPECT_NEAR(ScaleOf("MoreAnima3"), 1, 0.01);
    EXPECT_NEAR(SceneObject::Find("MoreAnima3")->Position().x, 780, 1);

    // Math counts as installed and English does not. The tap on the first therefore goes to the
    // host and leaves LevelId at 0, while the tap on the second opens a page and sets LevelId to
    // 3.
    AppListService::getInstance().SetAppInstall(Math, true);
    Tap("MoreAnima2");
    EXPECT_THAT(host.calls, Contains("GoToScore(com.vek.app.math,)"));
    EXPECT_EQ(AppRecommendHelper::LevelId, 0);

    Tap("MoreAnima3");
    Step(2);
    EXPECT_TRUE(Shows("EnglishScroll"));
    EXPECT_EQ(AppRecommendHelper::LevelId, 3);
}

TEST_F(TrialTest, EverySubjectHasAPageWhoseButtonOpensAnInstalledApp) {
    AppListService::getInstance().SetAppInstall(Spell, true);
    // A subject without a page of its own, here 9, gets the Chinese page. Only Spell is installed,
    // so it alone shows the other button picture.
    for (const auto& [subject, page] :
         {std::pair{Spell, "SpellScroll"}, {Velmora, "VelmoraScroll"}, {AppRecommendType{9}, "ChineseScroll"}}) {
        AppRecommendHelper::Choose(subject);
        Open("AppRecommendDetails");
        EXPECT_TRUE(Shows(page));
        EXPECT_EQ(SceneObject::Find("btnDownload")->Get<Image>()->sprite->name,
                  subject == Spell ? "Sprites/20004" : "Sprites/20002");
    }
}

TEST_F(TrialTest, WithoutAServerTheButtonsSayWhatIsMissing) {
    Open("AppRecommendDetails");
    Tap("btnBuy");
    EXPECT_EQ(DismissMessage(), "未找到此应用的信息");
    Tap("btnExperience");
    EXPECT_EQ(DismissMessage(), "获取资源信息失败");
    EXPECT_FALSE(Shows("PanelLoading"));
}

TEST_F(TrialTest, ADownloadThatWasLeftResumesAndStartsTheLesson) {
    OpenWithPackage();
    const size_t half = package.size() / 2;
    // The server sends half of the package and then goes silent without closing, which holds the
    // bar near 0.5. The test can thus leave in the middle of a download, with no failure to
    // report.
    scripted.Answer([&](const auto& request, const auto& connection) {
        ServeRange(request, connection, half);
        connection.Stall();
    });
    Tap("btnExperience");
    const auto bar = SceneObject::Find("AppLevelDownload/Box/Bar/Fill")->Get<Image>();
    ASSERT_TRUE(StepUntil([&] { return bar->fillAmount > 0.4f; }));
    // The package is only some thousand bytes long, so both sizes round to 0.0 MB and the bar is
    // the better measure.
    EXPECT_EQ(SceneObject::Find("textProgress")->Get<Text>()->text, "下载：0.0/0.0MB");
    Tap("AppLevelDownload/btnBack");
    Settle();
    EXPECT_FALSE(Shows("AppLevelDownload"));
    EXPECT_FALSE(LessonStarts());

    Offer(package);
    Tap("btnExperience");
    ASSERT_TRUE(StepUntil(&LessonStarts));
    // The part received earlier was kept: with a package of 5200 bytes, the second request would
    // ask for "bytes=2600-".
    EXPECT_EQ(scripted.Requests(".zip").back().Header("Range"), Format("bytes={}-", half));
    EXPECT_TRUE(AppLevelDownload::IsReady(*record));
    EXPECT_EQ(packages::RecommendResService::getInstance().SetDownloadCount(0), -1) << "only the end lowers the count";
}

TEST_F(TrialTest, APackageThatWasCheckedButNotUnpackedIsUnpackedFirst) {
    OpenWithPackage();
    // The archive is stored under the last part of its url, where the panel looks for it. With the
    // status set to complete, unpacking needs no request for the file.
    dataFolder.Write("AppRecommend/" + url.substr(url.rfind('/') + 1), package);
    record->DownloadStatus = packages::DownloadStatus::DownloadComplete;
    Tap("btnExperience");
    ASSERT_TRUE(StepUntil(&LessonStarts));
    EXPECT_EQ(Saved("AppRecommend/Item2/Game/resource_android/scene_1").size(), 5000);
    EXPECT_THAT(scripted.Requests(".zip"), testing::IsEmpty());
}

TEST_F(TrialTest, AnUnpackedLessonStartsAtOnceUnlessItsFirstSceneIsGone) {
    OpenWithPackage();
    record->DownloadStatus = packages::DownloadStatus::DownloadComplete;
    record->IsUnZiped = true;
    // The two flags are not enough for a lesson to be ready; its first scene must also be on the
    // disk.
    EXPECT_FALSE(AppLevelDownload::IsReady(*record));
    dataFolder.Write("AppRecommend/Item2/Game/resource_android/scene_1", "bundle");
    Tap("btnExperience");
    // There is no stepping between the tap and this check, so the start happens within the tap
    // itself.
    EXPECT_TRUE(LessonStarts());
    EXPECT_FALSE(Shows("AppLevelDownload"));
    EXPECT_EQ(lessons::MathSceneHelper::LevelId, kMathLesson);
}

TEST_F(TrialTest, APackageWithoutAnItemIsNeverUnpackedOverTheOtherLessons) {
    // Lesson 2 is already unpacked. The catalogue below has an entry without res_id, and with
    // LevelId at 0 a careless match could unpack that entry over the folders of other lessons.
    dataFolder.Write("AppRecommend/Item2/Game/resource_android/scene_1", "bundle");
    Open("AppRecommendDetails");
    AppRecommendHelper::LevelId = 0;
    Offer(test::MakeZip({{"Game/resource_android/scene_1", "x"}}));
    const std::string catalogue = Success(Format(R"([{{"ver": "1.0", "file": "{}"}}])", url));
    scripted.Answer([&](const auto& request, const auto& connection) {
        request.Path().ends_with(".zip") ? ServeRange(request, connection) : connection.Reply(200, catalogue);
    });
    // Each tap asks for the catalogue again, because the unusable entry does not count as a
    // package for this lesson.
    for (size_t tap = 1; tap <= 2; ++tap) {
        Tap("btnExperience");
        Settle();
        EXPECT_FALSE(Shows("AppLevelDownload"));
        EXPECT_EQ(scripted.Requests("v1/res/package").size(), tap) << "as for a lesson that has no package";
    }
    EXPECT_THAT(scripted.Requests(".zip"), testing::IsEmpty());
    EXPECT_EQ(Saved("AppRecommend/Item2/Game/resource_android/scene_1"), "bundle");
    // The catalogue itself is still saved, although its entry leads to no download.
    EXPECT_NE(Saved("AppRecommend/Config/Res.txt"), "(missing)");
}

TEST_F(TrialTest, AFailureIsShownAndCanBeTriedAgain) {
    // This archive lacks the scene that a lesson starts with, so even a complete download ends in
    // a failure.
    OpenWithPackage("Game/other");
    application::Current().network = Network::None;
    Tap("btnExperience");
    EXPECT_EQ(DismissMessage(), "网络不好，请联系家长。");
    application::Current().network = Network::Carrier;
    // The value 1 is the one under which a carrier network is refused.
    Preferences::SetInt(shell::UserDefaultKey::Allow4GDownload, 1);
    Tap("btnRetry");
    EXPECT_EQ(DismissMessage(), "当前设置为4G网络环境下，不允许下载！");
    application::Current().network = Network::Lan;
    Tap("btnRetry");
    EXPECT_EQ(DismissMessage(), "未找到关卡资源");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Game/resource_android/scene_1 is missing")));
    EXPECT_TRUE(Shows("btnRetry"));
    EXPECT_FALSE(LessonStarts());
    // Each of the three failed tries lowered the count by one: a failure ends a download just as
    // success does.
    EXPECT_EQ(packages::RecommendResService::getInstance().SetDownloadCount(0), -3);
}

}  // namespace
}  // namespace pomari::promotion
