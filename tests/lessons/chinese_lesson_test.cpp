/*
 * Plays the Chinese lesson through its static Driver: an opening video, then videos, writing
 * scenes and practice scenes for the characters, then the card game in scene_1 and the closing
 * offer. The tests install lesson files, step time and tap, then read the outcome from Driver's
 * static counters and from which objects show. Because that state is shared, setting ChineseIndex
 * directly changes where the next button leads.
 */
#include "support/chinese_lesson_test.h"

#include "engine/assets/asset_source.h"
#include "engine/core/game_time.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "lessons/chinese/chinese_service.h"
#include "lessons/chinese/floating_zika.h"
#include "lessons/chinese/level_config_manage.h"
#include "support/zip_builder.h"

namespace pomari::lessons {
namespace {

using testing::Contains;
using testing::HasSubstr;

class ChineseLesson : public test::ChineseLessonTest {
protected:
    static bool CanChoose(const char* arrow) {
        return Driver::levelBannerScript->Child("backPanel/Box")->Child(arrow)->Get<Button>()->interactable;
    }
};

TEST_F(ChineseLesson, IsPlayedFromTheOpeningVideoToTheClosingOffer) {
    StartFromDetailPage();
    // The list holds the strokes of the five characters, and number is raised by the
    // post-increment below: the third pass writes 3 strokes in writescene_3 and goes on to
    // practisescene_3.
    for (int number = 1; const int strokes : {1, 2, 3, 2, 3}) {
        ASSERT_TRUE(Reaches(Format("writescene_{}", number)));
        ASSERT_TRUE(StepUntil([] { return Shows("Gesture/finger"); }));
        for (int stroke = 0; stroke < strokes; ++stroke) Write(Stroke(stroke));
        ASSERT_TRUE(Reaches(Format("practisescene_{}", number++)));
        WinGold();
    }
    ASSERT_TRUE(StepUntil([] { return Shows("MagicBook/LevelBookCard5"); }));
    ASSERT_TRUE(Reaches("scene_1"));

    // Three wrong taps cost one character its coins, and the turn is dealt again.
    const int right = RightSlot();
    // Slots run from 1 to 5 and the formula passes over the right one: with right = 4 it taps 5, 1
    // and 2.
    for (int step = 0; step < 3; ++step) TapCard((right + step) % 5 + 1);
    StepSeconds(1);
    for (int turn = 0; turn < 10; ++turn) {
        const int slot = RightSlot();
        EXPECT_EQ(Shows("levelWord"), turn >= 5);
        TapCard(slot);
        ASSERT_TRUE(StepUntil([&] { return Driver::KpCount == turn + 1; }));
        StepSeconds(0.5f);
    }
    LeaveFromOffer();
    EXPECT_FALSE(Shows("LevelBanner"));
    EXPECT_FALSE(Driver::haveSkin);
    // Five writing scenes, five practice scenes and the card game make eleven entries.
    EXPECT_EQ(Driver::dicGold.size(), 11);
    for (const auto& [scene, coins] : Driver::dicGold) EXPECT_EQ(coins, scene == "scene_1" ? 12 : 2) << scene;
}

TEST_F(ChineseLesson, PreviousNextAndContinueWorkFromEveryKindOfStep) {
    InstallVideos(1, {"open.mp4", "lesson_1.mp4", "lesson_2.mp4", "lesson_5.mp4"}, 60);
    const std::string video = "RecommendVideoScene";
    Driver::LoadFirstScene();
    ASSERT_TRUE(Reaches(video));
    EXPECT_FALSE(CanChoose("btnPre"));
    Choose("btnNext");
    ASSERT_TRUE(Reaches(video));
    EXPECT_FALSE(Driver::haveSkin) << "skipping the opening costs nothing";

    // A row holds the button, the scene it must lead to and the character expected there. The walk
    // starts in the first character's video; the last two rows cross to the second character's
    // video and back.
    const std::tuple<const char*, std::string, int> kWay[] = {
        {"btnPre", video, 1},           {"btnNext", video, 1},
        {"btnNext", "writescene_1", 1}, {"btnPre", video, 1},
        {"btnNext", "writescene_1", 1}, {"btnNext", "practisescene_1", 1},
        {"btnPre", "writescene_1", 1},  {"btnNext", "practisescene_1", 1},
        {"btnNext", video, 2},          {"btnPre", "practisescene_1", 1},
    };
    for (const auto& [button, scene, character] : kWay) {
        Choose("btnContinue");
        EXPECT_EQ(game_time::Scale(), 1);
        Choose(button);
        ASSERT_TRUE(Reaches(scene)) << button << " to " << scene;
        EXPECT_EQ(Driver::ChineseIndex, character);
    }
    EXPECT_TRUE(Driver::haveSkin);

    // The walk ended in practisescene_1; with the index moved to the last character, Next leads to
    // the card game instead of another video.
    Driver::ChineseIndex = 5;
    Choose("btnNext");
    ASSERT_TRUE(Reaches("scene_1"));
    RightSlot();
    EXPECT_FALSE(CanChoose("btnNext"));
    Choose("btnContinue");
    Choose("btnPre");
    ASSERT_TRUE(Reaches("practisescene_5"));
    EXPECT_FALSE(Shows("levelSpell"));
}

TEST_F(ChineseLesson, ReturnLeavesFromEveryKindOfStepButNotDuringALoad) {
    InstallVideos(1, {"open.mp4"}, 60);
    const std::function<void()> kSteps[] = {
        [&] {
            Driver::LoadFirstScene();
            ASSERT_TRUE(Reaches("RecommendVideoScene"));
        },
        [&] { OpenWriting(2); },
        [&] {
            OpenWriting(3);
            Choose("btnNext");
            // The load begun by Next is still under way, so pausing must open no panel and
            // returning must not divert it from practisescene_3.
            Driver::levelBannerScript->ClickPause();
            EXPECT_FALSE(Driver::IsShowToolPanel());
            Driver::levelBannerScript->ClickReturn();
            ASSERT_TRUE(Reaches("practisescene_3"));
        },
        [&] { OpenCardGame(); },
    };
    for (const auto& open : kSteps) {
        // A failed ASSERT inside a lambda leaves just that lambda; this check ends the test as
        // well.
        ASSERT_NO_FATAL_FAILURE(open());
        Choose("btnReturn");
        ASSERT_TRUE(Reaches("AppRecommendDetails"));
        EXPECT_EQ(game_time::Scale(), 1);
        EXPECT_FALSE(Shows("LevelBanner"));
    }
}

TEST_F(ChineseLesson, TheLevelOverScreenCountsStarsAndLeadsBack) {
    OpenCardGame();
    for (int wrong = 0; wrong < 5; ++wrong) Driver::SetWrong(wrong % 3);
    Driver::CompleteLevel();
    EXPECT_EQ(Driver::Star, 2);
    ASSERT_TRUE(StepUntil([] { return Shows("LevelOver/Gold"); }));
    EXPECT_TRUE(Shows("LevelOver/Tips"));
    StepSeconds(1);
    Tap("LevelOver/btnReturn");
    EXPECT_TRUE(Reaches("AppRecommendDetails"));
}

TEST_F(ChineseLesson, MissingPartsOfALessonArePassedOver) {
    // The numbers are looked up by place: the second gives practisescene_4, a third does not exist
    // and gives an empty name. The line end must not stick to the 4.
    Install(1, "Practise/config.txt", "1,4\r\n");
    EXPECT_EQ(ChineseService::GetInstance().GetPractiseSceneName(1, 2), "practisescene_4");
    EXPECT_EQ(ChineseService::GetInstance().GetPractiseSceneName(1, 3), "");
    Remove("Write/resource_android/writescene_1");
    Driver::LoadFirstScene();
    ASSERT_TRUE(Reaches("practisescene_1"));

    Remove("Common/level_book");
    bool hasClosed = false;
    // The closing action has to run even without the book's picture, or whatever waits for it
    // would stall.
    LevelBanner::ShowBook({&owner, [&] { hasClosed = true; }});
    EXPECT_TRUE(StepUntil([&] { return hasClosed; }));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Error Downloading Texture2D")));
}

TEST_F(ChineseLesson, APromptRepeatsItselfTwiceAndKeepsAnEndActionThatWasSetFromOne) {
    Driver::AddLevelBanner();
    AudioSource& source = Spawn<AudioSource>();
    const auto clip = resources::Load<AudioClip>("Audios/GameCard/wrong1");
    int ends = 0;
    // Set from inside the first end action, so it must survive that action's return: the first
    // play adds 1, the second 10, and the repeats add nothing to 11.
    const Action second{&owner, [&] { ends += 10; }};
    Driver::ShowSpell("1");
    Driver::PlaySpellClip(source, clip, {&owner, [&] {
                                             ++ends;
                                             Driver::PlaySpellClip(source, clip, second);
                                         }});
    ASSERT_TRUE(StepUntil([&] { return ends == 11; }));
    // True when the clip stops and then starts again by itself within the limit of 6, which is how
    // a repeat is told from silence.
    const auto plays = [&] {
        return StepUntil([&] { return !source.IsPlaying(); }) && StepUntil([&] { return source.IsPlaying(); }, 6);
    };
    EXPECT_TRUE(plays());
    EXPECT_TRUE(plays());
    EXPECT_FALSE(plays());
    EXPECT_EQ(ends, 11);

    Tap("levelSpell/btnSpell");
    EXPECT_TRUE(source.IsPlaying());
    Driver::StopSpell();
    source.Stop();
    Tap("levelSpell/btnSpell");
    EXPECT_FALSE(plays());
}

TEST_F(ChineseLesson, TheBannerKeepsAChildInALessonVideoWhenThatIsSet) {
    // Set before the banner is added; with it Next is barred during a lesson video but free in the
    // writing step.
    Preferences::SetInt("kUserDefault_PassTeaching", 1);
    Driver::AddLevelBanner();
    Step();
    Driver::SetLevelBannerStatus(LevelBannerStatus::Lesson);
    EXPECT_FALSE(CanChoose("btnNext"));
    Driver::SetLevelBannerStatus(LevelBannerStatus::Write);
    EXPECT_TRUE(CanChoose("btnNext"));
}

TEST_F(ChineseLesson, ScenesMayCarryAFloatingCardAndAWordList) {
    Install(1, "Game/resource_android/levelresources",
            test::MakeZip({{"Assets/Resources/Config/1/config.txt", R"({"words": "大,小"})"}}));
    Install(1, "Game/resource_android/scene_2", test::MakeZip({{"Scenes/scene_2.json", R"({"objects": [
        {"name": "Words", "components": {"LevelConfigManage": {}}},
        {"name": "Card", "position": [1, 1],
         "components": {"FloatingZika": {"offset": [0.5, 0.2], "frequency": 2, "playAwake": true}}}]})"}}));
    Driver::LoadScene("scene_2", true);
    ASSERT_TRUE(Reaches("scene_2"));
    LevelConfigManage::Instance->Read_Config();
    EXPECT_THAT(LevelConfigManage::Instance->ReadList, testing::ElementsAre("大", "小"));

    const auto card = SceneObject::Find("Card");
    const Vec2 before = Vec2(card->Position()) - 1.0f;
    // The card circles (1, 1). Its distance from there, divided by the offset, lies on a unit
    // circle: at (1.5, 1) that is (0.5 / 0.5, 0 / 0.2), of length 1. Half a turn later it would be
    // at (0.5, 1).
    EXPECT_NEAR(glm::length(before / Vec2(0.5f, 0.2f)), 1, 0.01);
    Step(120);
    EXPECT_NEAR(glm::distance(Vec2(card->Position()) - 1.0f, -before), 0, 0.01) << "half a turn";
}

}  // namespace
}  // namespace pomari::lessons
