/*
 * Drives the lesson helper's mascot and its gold rewards frame by frame and checks what a player
 * would meet. End actions leave their names in a shared list, which shows which of them ran, in
 * what order and how often. The mascot tests turn the animations of a time span into a short
 * string, while the reward tests count coins near the bag until the next end action runs.
 */
#include <set>

#include "engine/assets/asset_source.h"
#include "engine/core/game_time.h"
#include "engine/platform/screen.h"
#include "lessons/drivers/math_scene_helper.h"
#include "lessons/gold/physics_oblique_throw.h"
#include "support/engine_test.h"

namespace pomari::lessons {
namespace {

using namespace testing;

/// A scene whose camera is not at the origin.
class LessonSceneTest : public test::EngineTest {
protected:
    // A place that is measured from the origin instead of from the camera comes out wrong here.
    LessonSceneTest() { Build(R"({"name": "Camera", "position": [2, 1, -10], "components": {"Camera": {}}})"); }

    Action Note(const std::string& name) {
        return {&owner, [this, name] { ran.push_back(name); }};
    }

    std::vector<std::string> ran;
};

class TipsTest : public LessonSceneTest {
protected:
    static SceneObject& Mascot() { return *MathSceneHelper::levelTips->Child("TipsAnim"); }

    /// The animations that are played over that time.
    std::string Watch(float seconds) {
        std::string seen;
        for (float time = 0; time < seconds; time += game_time::kTick) {
            Step();
            const std::string name = Mascot().Get<Armature>()->AnimationName();
            // A name is added only when it differs from the last one, so frames of 1, 1, 5, 5 give
            // "15". An empty name adds nothing, since every text ends with it.
            if (!seen.ends_with(name)) seen += name;
        }
        return seen;
    }
    void Say(Action then) { MathSceneHelper::PlayTipsAudioClip(source, clip, std::move(then)); }

    const Handle<AudioSource> source = Spawn<AudioSource>();
    const std::shared_ptr<AudioClip> clip = resources::Load<AudioClip>("Audios/Gold/close");
};

TEST_F(TipsTest, TheMascotTakesItsPlaceAtEachEdge) {
    // At 16:9 this is 6.4, which puts the left place at x = 2 - 6.4 - 0.7595 = -5.1595. The
    // argument 150 becomes 1.5 along the edge and does not shift with the camera.
    const float halfWidth = 3.6f * screen::Size().x / screen::Size().y;
    const std::pair<void (*)(float), Vec2> cases[] = {
        {&MathSceneHelper::ShowLeftTips, {2 - halfWidth - 0.7595f, 1.5f}},
        {&MathSceneHelper::ShowRightTips, {2 + halfWidth + 0.37f, 1.5f}},
        {&MathSceneHelper::ShowBottomTips, {1.5f, 1 - 2.95f}},
    };
    for (const auto& [show, place] : cases) {
        show(150);
        Step(2);
        EXPECT_LT(glm::distance(Vec2(Mascot().Position()), place), 0.001f);
    }
}

TEST_F(TipsTest, ItSpeaksRepeatsOnATapPromptsWhenIdleAndLeaves) {
    MathSceneHelper::ShowRightTips(100);
    EXPECT_EQ(Watch(2), "15");
    Say(Note("said"));
    EXPECT_EQ(Watch(3), "2345");
    Tap("TipsAnim/Button");
    EXPECT_EQ(Watch(3), "2345");
    // The tap played the instruction again, but its end action must not run a second time.
    EXPECT_THAT(ran, ElementsAre("said"));
    EXPECT_EQ(Watch(9), "565");

    MathSceneHelper::HideTips();
    Tap("TipsAnim/Button");
    EXPECT_EQ(Watch(10), "7");
}

TEST_F(TipsTest, AChainedInstructionKeepsItsEndActionThroughATap) {
    MathSceneHelper::ShowLeftTips(100);
    Say({&owner, [this] {
             ran.emplace_back("first");
             Say(Note("second"));
         }});
    // The end action of the first instruction has just started the second, so the tap falls into
    // the second one.
    ASSERT_TRUE(StepUntil([&] { return !ran.empty(); }));
    Tap("TipsAnim/Button");
    StepSeconds(3);
    EXPECT_THAT(ran, ElementsAre("first", "second"));
}

TEST_F(TipsTest, AnInstructionThatInterruptsAnotherIsHeardToItsEnd) {
    MathSceneHelper::ShowLeftTips(100);
    Say(Note("first"));
    ASSERT_TRUE(StepUntil([&] { return source->IsPlaying(); }));
    // The first clip has 0.1 seconds left, so an end that is still awaited for it would cut the
    // second instruction short.
    StepSeconds(clip->Length() - 0.1f);
    Say(Note("second"));
    EXPECT_EQ(Watch(3), "2345");
    EXPECT_THAT(ran, ElementsAre("second"));
}

class GoldTest : public LessonSceneTest {
protected:
    /// Steps until another end action has run, and gives the number of coins that reached the bag.
    size_t CoinsUntilEnd() {
        // A coin can stay near the bag for several frames; the set counts its name once.
        std::set<std::string> landed;
        const size_t before = ran.size();
        EXPECT_TRUE(StepUntil([&] {
            for (const auto coin : SceneObject::FindAll<PhysicsObliqueThrow>()) {
                const float bagX = SceneObject::Find("layout/bag")->Position().x;
                if (std::abs(coin->Owner().Position().x - bagX) < 0.3f) landed.insert(coin->Owner().name);
            }
            return ran.size() > before;
        }));
        return landed.size();
    }
};

TEST_F(GoldTest, ATapCollectsAtOnceAndOnlyTheFirstRewardHasAFinger) {
    const int objects = Scene::ObjectCount();
    for (const bool isFirst : {true, false}) {
        const double start = game_time::UnscaledNow();
        MathSceneHelper::ShowGoldCollector(2, 0, Note("done"));
        StepSeconds(1);
        EXPECT_EQ(bool(SceneObject::Find("GoldCollecter/guide")), isFirst);
        Tap("GoldCollecter/coin");
        StepSeconds(0.3f);
        // This tap comes while the reward is already being collected. A second end action from it
        // would show in the size check after the loop.
        Tap("GoldCollecter/coin");
        EXPECT_EQ(CoinsUntilEnd(), 2);
        EXPECT_LT(game_time::UnscaledNow() - start, 5);
    }
    StepSeconds(10);
    EXPECT_THAT(ran, SizeIs(2));
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(GoldTest, AnyCountEndsByItselfWithAtMostFourCoins) {
    // Counts of zero and below bring no coin, yet the end action must still run, or the wait in
    // CoinsUntilEnd fails.
    for (const auto [count, coins] : {std::pair{15, 4}, {1, 1}, {0, 0}, {-3, 0}}) {
        MathSceneHelper::ShowGoldCollector(count, 0, Note("done"));
        EXPECT_EQ(CoinsUntilEnd(), coins) << count;
    }
}

TEST_F(GoldTest, ARewardCanStartFromTheEndOfAnother) {
    // The outer action adds nothing to the list, so the count runs on until the second reward has
    // ended.
    MathSceneHelper::ShowGoldCollector(1, 0,
                                       {&owner, [this] { MathSceneHelper::ShowGoldCollector(3, 0, Note("second")); }});
    EXPECT_EQ(CoinsUntilEnd(), 3);
}

}  // namespace
}  // namespace pomari::lessons
