/*
 * Plays the sample maths and English lessons as a user would, from the detail page through each
 * scene to the closing offer. The fixture does the installing, waiting and tapping, and each scene
 * must be reached before it is played.
 */
#include "engine/core/format.h"
#include "lessons/drivers/math_scene_helper.h"
#include "support/lesson_test.h"

namespace pomari::lessons {
namespace {

using promotion::AppRecommendType;
using SampleLessonsTest = test::LessonTest;

TEST_F(SampleLessonsTest, MathsIsPlayedFromItsDetailPageToTheOfferAndBack) {
    InstallSample(AppRecommendType::Math);
    StartFromDetailPage();
    for (int number = 1; number <= 4; ++number) {
        ASSERT_TRUE(Reaches(Format("scene_{}", number)));
        EXPECT_TRUE(Shows("LevelTips"));
        WinGold();
        // The next scene is awaited only once the gold display has gone.
        ASSERT_TRUE(StepUntil([] { return !Shows("GoldCollecter"); }));
    }
    LeaveFromOffer();
    EXPECT_EQ(MathSceneHelper::Gold, 14);
}

TEST_F(SampleLessonsTest, EnglishIsPlayedFromItsDetailPageToTheOfferAndBack) {
    InstallSample(AppRecommendType::English);
    StartFromDetailPage();
    ASSERT_TRUE(Reaches("ClickCard"));
    for (const char* card : {"3", "1", "4", "2"}) {
        Tap(OnScreen(SceneObject::Find(Format("Layout_1x4/{}", card))->Position()));
        // The last card leads on to `scene_1`, so only the first three need a pause before the
        // next tap.
        if (*card != '2') StepSeconds(4);
    }
    ASSERT_TRUE(Reaches("scene_1"));
    WinGold();
    LeaveFromOffer();
}

}  // namespace
}  // namespace pomari::lessons
