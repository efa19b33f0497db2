/*
 * Runs the card game in its real scene with taps and screenshots, and checks the tutorial, the
 * locking of cards and what happens with an unusable configuration. Configure replaces the lesson
 * data and therefore comes before the scene is loaded. Open then leaves the game in its first
 * frames, and TapCard and Brightness observe it from outside. Progress is followed through the
 * stored click_course value and the next scene.
 */
#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/armature.h"
#include "engine/storage/preferences.h"
#include "lessons/drivers/english_scene_helper.h"
#include "minigames/click_card/layout_manager.h"
#include "support/lesson_test.h"

namespace pomari::minigames::ClickCard {
namespace {

using lessons::EnglishSceneHelper;

class ClickCardTest : public test::LessonTest {
protected:
    /// Returns in the scene's first frame, as the lesson that has the tutorial.
    void Open() {
        InstallSample(promotion::AppRecommendType::English);
        EnglishSceneHelper::LoadCardScene();
        ASSERT_TRUE(Reaches("ClickCard"));
        // Once more without the transition, which would take the first taps.
        EnglishSceneHelper::LevelId = 1;
        Scene::Load("ClickCard");
        Step(3);
    }
    void Configure(int cards) {
        // The first clip is cat.ogg and the rest are dog.ogg, so Configure(5) writes one cat and
        // four dogs, five cards in all.
        std::string clips = R"({"clip": "cat.ogg"})";
        for (int card = 1; card < cards; ++card) clips += R"(, {"clip": "dog.ogg"})";
        AddAsset("Json/DBConfig.json", R"({"scene_info": [{"id": 1, "armature_name": "card",
            "texture_path": "animals/texture", "level_info": [)" +
                                           clips + "]}]}");
    }

    static SceneObject& Card(int number) {
        return *SceneObject::FindFirst<LayoutManager>()->Child(Format("{}", number));
    }
    /// Whether the card answers.
    bool TapCard(int number) {
        Tap(OnScreen(Card(number).Position()));
        Step();
        // The answer is read one frame after the tap. A refused card is one whose animation is not
        // "2" by then.
        return Card(number).Get<Armature>()->AnimationName() == "2";
    }
    float Brightness(Vec3 world) {
        const glm::ivec2 point(OnScreen(world));
        return Screenshot().At(point.x, point.y).b;
    }
};

TEST_F(ClickCardTest, TheTutorialLightsTheFirstCardAndLocksTheOthersUntilItIsTapped) {
    OpenWindow();
    Open();
    // Both points are measured before the tutorial dims the picture. The later checks compare the
    // same two pixels with these first values.
    const Vec3 aside{0, 3, 0}, inFirst = Card(1).Position() + Vec3(0.6f, 1.15f, 0);
    const float sky = Brightness(aside), card = Brightness(inFirst);
    StepSeconds(0.5f);
    EXPECT_LT(Brightness(aside), sky / 2);
    EXPECT_NEAR(Brightness(inFirst), card, 0.05);
    EXPECT_TRUE(Shows("Finger/Hand"));
    EXPECT_FALSE(TapCard(2));

    EXPECT_TRUE(TapCard(1));
    EXPECT_EQ(Brightness(aside), sky);
    EXPECT_FALSE(Shows("Finger"));
    EXPECT_FALSE(TapCard(2)) << "while the first one speaks";
    StepSeconds(4);
    EXPECT_FALSE(TapCard(1)) << "a second time";
    for (const int number : {2, 3, 4}) {
        // The default of -1 tells a stored 0 from a value that was never written. The course must
        // still be 0 before the last card is tapped.
        EXPECT_EQ(Preferences::GetInt("click_course", -1), 0);
        EXPECT_TRUE(TapCard(number));
        EnglishSceneHelper::LevelId = 3;
        // Taps are refused while a card speaks, so the next card has to wait for this flag.
        ASSERT_TRUE(StepUntil([] { return !SceneObject::FindFirst<LayoutManager>()->stop_touched; }));
    }
    EXPECT_EQ(Preferences::GetInt("click_course"), 1);
    EXPECT_TRUE(Reaches("scene_1"));
}

TEST_F(ClickCardTest, ATapBeforeTheTutorialLeavesEveryCardFree) {
    Configure(5);
    Open();
    EXPECT_TRUE(TapCard(1));
    // The first tap came right after Open. These four seconds would let a late tutorial appear,
    // and card 5 would then be locked.
    StepSeconds(4);
    EXPECT_FALSE(Shows("lead_obj"));
    EXPECT_TRUE(TapCard(5));
}

TEST_F(ClickCardTest, WithoutAFittingLayoutTheLessonGoesOn) {
    // Open is not used here, because it insists on reaching ClickCard, while this lesson passes on
    // to scene_1.
    Configure(2);
    InstallSample(promotion::AppRecommendType::English);
    EnglishSceneHelper::LoadCardScene();
    EXPECT_TRUE(Reaches("scene_1"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no layout for 2 cards")));
}

}  // namespace
}  // namespace pomari::minigames::ClickCard
