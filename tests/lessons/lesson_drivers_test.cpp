/*
 * Runs the maths, English and pinyin trial lessons through their static scene helpers, on small
 * scenes whose script is compiled from text in the test. A test installs scenes, script and
 * videos, sets the helper's LevelId and then loads, because the helpers work from that shared
 * state. Control then passes between script and helper: the script reports mistakes, coins and
 * completion, and the helper queues videos and scenes up to the closing offer.
 */
#include "engine/assets/bundle.h"
#include "engine/core/game_time.h"
#include "engine/storage/files.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "lessons/drivers/english_scene_helper.h"
#include "lessons/drivers/math_scene_helper.h"
#include "lessons/drivers/spell_scene_helper.h"
#include "loading/items/load_video_scene_ctrl.h"
#include "loading/loading_ctrl.h"
#include "promotion/app_recommend_helper.h"
#include "support/lesson_test.h"

namespace pomari::lessons {
namespace {

using namespace testing;
using promotion::AppRecommendHelper;
using promotion::AppRecommendType;

std::vector<std::string> CurrentVideos() {
    // The cast to a reference throws when the current item is not a video scene, so this is called
    // right after a helper has begun one, before the videos give way to the next scene.
    const auto& item = loading::LoadingCtrl::getInstance().GetCurrent();
    return dynamic_cast<loading::LoadVideoSceneCtrl&>(*item).VideoNameList;
}

class DriverTest : public test::LessonTest {
protected:
    /// The game scenes, whose script has these members.
    void InstallGame(int levelId, const std::vector<std::string>& scenes, const std::string& members) {
        InstallScenes(levelId, "Game", "levelresources", scenes, "Game");
        // The text becomes the body of a class Game derived from LevelScript, so the test's own
        // members run inside the installed scenes.
        const std::string assembly = Compile("public class Game : LevelScript {" + members + "}");
        Install(levelId, "Game/dll/ZuvProject.dll", files::Read(assembly).value());
    }

    void StartMaths(const std::string& members = {}) {
        InstallGame(2, {"scene_1", "scene_2", "scene_3", "scene_4"}, members);
        InstallVideos(2, {"lesson.mp4", "end.mp4"}, 3);
        AppRecommendHelper::appType = AppRecommendType::Math;
        MathSceneHelper::LevelId = 2;
        MathSceneHelper::LoadFirstScene("1和许多");
    }

    void Choose(const std::string& button) {
        Tap("LevelTool/btnPause");
        StepSeconds(0.5f);
        Tap("backPanel/Box/" + button);
    }
};

TEST_F(DriverTest, ScriptsLeadTheMathsLessonToItsOfferAndTheNextLessonStartsAfresh) {
    // The voice's end calls Done. In scene_1 it shows two collectors, the second of which leads
    // through lesson.mp4 to scene_2; there Done completes the lesson instead, which brings the
    // offer.
    StartMaths(R"(
        void OnStart() {
            MathSceneHelper.ShowLeftTips(0);
            MathSceneHelper.PlayTipsAudio(Get<AudioSource>(), "voice.ogg", Done);
        }
        void Done() {
            Test.Note(Scene.name);
            MathSceneHelper.SetWrong(7);
            if (Scene.name == "scene_2") { MathSceneHelper.Complete(); return; }
            MathSceneHelper.ShowGoldCollector(3, 0, null, true);
            MathSceneHelper.ShowGoldCollector(2, 0, () => MathSceneHelper.LoadVideoAndScene("lesson.mp4", "scene_2"));
        })");
    ASSERT_TRUE(Reaches("scene_1"));
    EXPECT_EQ(SceneObject::Find("imgTitle/Text")->Get<Text>()->text, "1和许多");
    EXPECT_FALSE(Shows("btnGameBack"));
    ASSERT_TRUE(Reaches("RecommendVideoScene"));
    EXPECT_TRUE(Shows("LevelTool"));
    EXPECT_FALSE(Shows("btnSkin"));
    ASSERT_TRUE(Reaches("scene_2"));
    ASSERT_TRUE(Reaches("RecommendVideoScene"));
    EXPECT_FALSE(Shows("LevelTool"));
    LeaveFromOffer();

    EXPECT_THAT(TakeNotes(), ElementsAre("scene_1", "scene_2"));
    // SetWrong(7) counts as one mistake per call; the 7 is not added up.
    EXPECT_THAT(MathSceneHelper::dicWrong, ElementsAre(Pair("scene_1", 1), Pair("scene_2", 1)));
    EXPECT_EQ(MathSceneHelper::Gold, 3 + 5);
    EXPECT_EQ(MathSceneHelper::Star, 3);

    MathSceneHelper::LoadFirstScene();
    // Checked before the scene is reached, since the old results must go as soon as the lesson
    // starts again.
    EXPECT_THAT(MathSceneHelper::dicWrong, IsEmpty());
    EXPECT_THAT(MathSceneHelper::dicGold, IsEmpty());
    ASSERT_TRUE(Reaches("scene_1"));
    EXPECT_TRUE(Shows("imgStatus/imgKonwCur"));
}

TEST_F(DriverTest, TheToolbarStepsThroughTheMathsLessonAndLeavesIt) {
    StartMaths();
    ASSERT_TRUE(Reaches("scene_1"));
    // At either end of the lesson the button leads nowhere and the panel stays open. Continue then
    // closes it, so that the next Choose can open it again.
    const auto expectDeadEnd = [&](const std::string& button) {
        Choose(button);
        EXPECT_TRUE(MathSceneHelper::IsShowToolPanel()) << button;
        Tap("backPanel/Box/btnContinue");
    };
    expectDeadEnd("btnPre");

    const auto music = SceneObject::Find("Music")->Get<AudioSource>();
    Choose("btnNext");
    EXPECT_FALSE(music->IsPlaying());
    ASSERT_TRUE(Reaches("RecommendVideoScene"));
    const auto player = SceneObject::FindFirst<VideoPlayer>();
    Tap("LevelTool/btnPause");
    StepSeconds(0.5f);
    EXPECT_FALSE(player->IsPlaying());
    Tap("backPanel/Box/btnContinue");
    EXPECT_TRUE(player->IsPlaying());

    // The walk starts in the video between the first two scenes and ends in scene_4, which has
    // nothing after it.
    const std::pair<const char*, const char*> steps[] = {
        {"btnNext", "scene_2"}, {"btnPre", "RecommendVideoScene"},
        {"btnPre", "scene_1"},  {"btnNext", "scene_2"},
        {"btnNext", "scene_3"}, {"btnPre", "scene_2"},
        {"btnNext", "scene_3"}, {"btnNext", "scene_4"},
    };
    for (const auto& [button, scene] : steps) {
        Choose(button);
        ASSERT_TRUE(Reaches(scene)) << button << " to " << scene;
    }
    EXPECT_TRUE(Shows("imgStatus/imgGameCur"));
    EXPECT_TRUE(MathSceneHelper::haveSkin);
    expectDeadEnd("btnNext");

    Choose("btnReturn");
    ASSERT_TRUE(Reaches("AppRecommendDetails"));
    EXPECT_FALSE(Shows("LevelTool"));
    EXPECT_EQ(game_time::Scale(), 1);
    EXPECT_EQ(Bundle::OpenCount(), 0);
}

TEST_F(DriverTest, TheEnglishLessonRunsFromItsCardsToItsOffer) {
    AddAsset("Scenes/ClickCard.json", R"({"objects": []})");
    InstallScenes(3, "Card", "levelresources", {});
    InstallGame(3, {"scene_1"}, "void InvokeMethod1() { EnglishSceneHelper.Complete(); }");
    InstallVideos(3, {"scene_1.mp4", "lesson.mp4", "scene_2.mp4", "scene_3.mp4", "scene_4.mp4"});
    AppRecommendHelper::appType = AppRecommendType::English;
    EnglishSceneHelper::LevelId = 3;

    EnglishSceneHelper::LoadCardScene();
    // Compared at once, while the video item is current; the card scene takes its place later.
    EXPECT_THAT(CurrentVideos(), ElementsAre("scene_1.mp4", "lesson.mp4"));
    ASSERT_TRUE(Reaches("ClickCard"));
    EXPECT_TRUE(Shows("btnGameBack"));
    EnglishSceneHelper::LoadReadScene();
    EXPECT_THAT(CurrentVideos(), ElementsAre("scene_2.mp4", "scene_3.mp4"));
    ASSERT_TRUE(Reaches("scene_1"));
    SceneObject::Find("Lesson")->Send("InvokeMethod1");
    LeaveFromOffer();
}

TEST_F(DriverTest, ThePinyinLessonRunsFromItsTracingScenesToItsOffer) {
    InstallScenes(4, "Write", "writeresources", {"writescene_1", "writescene_2", "writescene_3"});
    InstallGame(4, {"scene_1"}, R"(void InvokeMethod1() { SpellSceneHelper.CompleteLevel("scene_2.mp4"); })");
    InstallVideos(4, {"open.mp4", "lesson_1.mp4", "scene_2.mp4", "trailer.mp4"});
    SpellSceneHelper::LevelId = 4;

    SpellSceneHelper::LoadFirstScene();
    EXPECT_THAT(CurrentVideos(), ElementsAre("open.mp4", "lesson_1.mp4"));
    ASSERT_TRUE(Reaches("writescene_1"));
    Scene::Load("writescene_3");
    ASSERT_TRUE(Reaches("writescene_3"));
    SpellSceneHelper::LoadScene("scene_1", false);
    ASSERT_TRUE(Reaches("scene_1"));
    SceneObject::Find("Lesson")->Send("InvokeMethod1");
    // The video named by the script comes first and the trailer follows it in the same item.
    EXPECT_THAT(CurrentVideos(), ElementsAre("scene_2.mp4", "trailer.mp4"));
    LeaveFromOffer();
}

TEST(TrialLesson, StarsAndTransitionGroupsChangeAtTheirBounds) {
    // Pairs stand on both sides of a bound: 4 mistakes still give 3 stars and 5 give 2, 10 still
    // give 2 and 11 give 1. With true as second argument even 0 mistakes give 1 star.
    for (const auto [wrong, stars] : {std::pair{4, 3}, {5, 2}, {10, 2}, {11, 1}}) {
        EXPECT_EQ(TrialLesson::Stars(wrong, false), stars) << wrong;
    }
    EXPECT_EQ(TrialLesson::Stars(0, true), 1);
    // Group 0 takes in ids outside the others: 5 lies just below group 1, and 21 just above group
    // 3, which still holds 20. The id is passed through the static LevelId.
    for (const auto [levelId, group] : {std::pair{5, 0}, {6, 1}, {15, 2}, {20, 3}, {21, 0}}) {
        EnglishSceneHelper::LevelId = levelId;
        EXPECT_EQ(EnglishSceneHelper::GetTranstionType(), group) << levelId;
    }
}

}  // namespace
}  // namespace pomari::lessons
