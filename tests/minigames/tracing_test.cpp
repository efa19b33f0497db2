/*
 * Plays the letter tracing scenes by feeding pointer events node by node and reading the lines,
 * pickups and character that result. SetUp brings the lesson to the first stroke, and the helpers
 * look up the scene's objects anew at each call, since the lesson moves from scene to scene. A
 * trace is a press on the first node, moves over the following ones and a release, which either
 * hands over to the next stroke or sends the character back. The finger stays down after Trace, so
 * a test decides when the release happens.
 */
#include "engine/assets/bundle.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "lessons/drivers/spell_scene_helper.h"
#include "minigames/tracing/game_controller.h"
#include "support/lesson_test.h"
#include "support/near.h"

namespace pomari::minigames::tracing {
namespace {

using lessons::SpellSceneHelper;
using test::IsWithin;
using testing::Each;
using testing::ElementsAre;

/// The sample lesson's first tracing scene, the letter a, with the character on its first stroke.
class TracingTest : public test::LessonTest {
protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests may rely on the
    // character standing on stroke 0.
    void SetUp() override {
        InstallSample(promotion::AppRecommendType::Spell);
        StartFromDetailPage();
        ASSERT_TRUE(Reaches("writescene_1"));
        ASSERT_TRUE(StandsAtStartOf(0));
    }

    static GameController& Game() { return *GameController::_instance; }
    static SceneObject& Player() { return Game().m_Player->Owner(); }
    // The nodes are returned by value, so a test can keep them while the game goes on.
    static std::vector<Vec3> Nodes(size_t stroke) { return Game().m_Paths[stroke]->nodes; }
    static size_t PointsOf(std::string_view line) {
        return SceneObject::Find(line)->Get<LineRenderer>()->points.size();
    }
    // Gives one flag per pickup below the list, in the order in which GetAllBelow finds them.
    // Index 3 stands for Pickup4 in the checks below.
    static std::vector<bool> Collected(std::string_view list = "List1") {
        std::vector<bool> collected;
        for (const auto& thing : SceneObject::Find(list)->GetAllBelow<PickupThing>()) {
            collected.push_back(thing->IsTrigger);
        }
        return collected;
    }

    // The character has arrived when it has its full scale and is less than 0.05 from the first
    // node. Two more frames pass before a test may press.
    [[nodiscard]] bool StandsAtStartOf(size_t stroke) {
        const bool stands = StepUntil([&] {
            return Player().LocalScale().x == 1 && glm::distance(Player().Position(), Nodes(stroke)[0]) < 0.05f;
        });
        Step(2);
        return stands;
    }
    void Press(Vec3 point) {
        pointer::FeedDown(OnScreen(point));
        Step();
    }
    void MoveTo(Vec3 point, int frames = 2) {
        pointer::FeedMove(OnScreen(point));
        Step(frames);
    }
    // Lifts the finger where it last was, so that the release itself is no further move.
    void Release() {
        pointer::FeedUp(pointer::Position());
        Step();
    }
    /// Drags over that many nodes of a stroke, and keeps the finger down.
    void Trace(size_t stroke, size_t count = SIZE_MAX) {
        const auto nodes = Nodes(stroke);
        Press(nodes[0]);
        // Node 0 is covered by the press, so a count of 14 visits nodes 0 to 13. The default count
        // is cut down to the whole stroke.
        for (size_t i = 1; i < std::min(count, nodes.size()); ++i) MoveTo(nodes[i]);
    }
};

TEST_F(TracingTest, ThreeLettersAreTracedAndTheLessonIsPlayedToItsEnd) {
    // The number beside each scene is how many strokes its letter has. Strokes count from 0 here
    // but from 1 in object names, so stroke 0 belongs to Stroke1, List1 and Marker1.
    for (const auto [scene, strokes] : {std::pair{"writescene_1", 2u}, {"writescene_2", 1u}, {"writescene_3", 1u}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(Reaches(scene));
        ASSERT_EQ(Game().m_Paths.size(), strokes);
        for (size_t stroke = 0; stroke < strokes; ++stroke) {
            ASSERT_TRUE(StandsAtStartOf(stroke));
            const std::string ready = Format("Stroke{}/Ready", stroke + 1);
            // The ready line starts with two points and has one for each node once the stroke is
            // traced.
            EXPECT_EQ(PointsOf(ready), 2);
            Trace(stroke);
            EXPECT_EQ(PointsOf(ready), Nodes(stroke).size());
            EXPECT_THAT(Collected(Format("List{}", stroke + 1)), Each(true));
            EXPECT_EQ(SceneObject::Find(Format("Marker{}", stroke + 1))->LocalScale().x, 1);
            Release();
            EXPECT_GT(SceneObject::Find("WriteOverPartical")->Get<ParticleSystem>()->Count(), 0);
        }
        StepSeconds(2);
        // The tap ends the fireworks, whose particles must be gone at once, and starts the
        // character's animation. Three seconds later the scene must still be the same.
        Tap(OnScreen(Vec3(0)));
        EXPECT_EQ(SceneObject::Find("WriteOverPartical")->Get<ParticleSystem>()->Count(), 0);
        EXPECT_TRUE(SceneObject::Find("LihuaAnimation")->Get<Armature>()->IsPlaying());
        StepSeconds(3);
        EXPECT_EQ(Scene::Name(), scene);
    }
    ASSERT_TRUE(Reaches("scene_1"));
    WinGold();
    LeaveFromOffer();
}

TEST_F(TracingTest, AnEarlyReleaseShrinksTheLineAndWalksBackButKeepsWhatWasCollected) {
    Trace(0, 14);
    const size_t reached = PointsOf("Stroke1/Traced");
    const auto collected = Collected();
    ASSERT_GE(reached, 14);
    ASSERT_TRUE(collected.front());

    Release();
    // Release steps one frame, in which the line loses one point. The three frames after it take
    // three more, which makes reached - 4.
    EXPECT_EQ(PointsOf("Stroke1/Traced"), reached - 1);
    EXPECT_EQ(Player().Get<Armature>()->AnimationName(), "right");
    Step(3);
    EXPECT_EQ(PointsOf("Stroke1/Traced"), reached - 4);
    // The press hits the character while it walks back. It must not give control to the finger
    // before the start is reached.
    Press(Player().Position());
    EXPECT_FALSE(Game().IsTouchEnabled) << "it was grabbed on its way back";
    Release();

    ASSERT_TRUE(StandsAtStartOf(0));
    // Back at the start, the line is down to one point, yet the pickups are unchanged. The stroke
    // can then be traced as usual.
    EXPECT_EQ(PointsOf("Stroke1/Traced"), 1);
    EXPECT_EQ(Collected(), collected);
    Trace(0);
    Release();
    EXPECT_TRUE(StandsAtStartOf(1));
}

TEST_F(TracingTest, AFingerThatStraysSkipsNeitherNodesNorPickups) {
    const auto nodes = Nodes(0);
    // The finger comes down on node 15, away from the character at node 0, and then passes over
    // all the nodes.
    Press(nodes[15]);
    for (const Vec3 node : nodes) MoveTo(node);
    EXPECT_EQ(PointsOf("Stroke1/Traced"), 0) << "the press did not begin on the character";
    Release();

    Press(nodes[0]);
    Step();
    const size_t reached = PointsOf("Stroke1/Traced");
    const auto pickup = [](int number) { return SceneObject::Find(Format("List1/Pickup{}", number))->Position(); };
    // The finger jumps to the fourth pickup and on to the last node. The character follows it
    // there, but the line must not grow and the pickup must stay, because the nodes and pickups
    // between were left out.
    MoveTo(pickup(4));
    MoveTo(nodes.back());
    EXPECT_THAT(Player().Position(), IsWithin(0.02f, nodes.back()));
    EXPECT_EQ(PointsOf("Stroke1/Traced"), reached);
    EXPECT_FALSE(Collected()[3]);

    // From outside the letter, so that the character touches one at a time.
    const auto touch = [&](int number) {
        // The point lies 0.9 beyond the pickup, on the ray from (1, 0, 0) through it.
        MoveTo(pickup(number) + glm::normalize(pickup(number) - Vec3(1, 0, 0)) * 0.9f);
    };
    // Pickup 3 is touched before its turn and ignored, while 1 and 2 are taken. A second touch of
    // 3 then succeeds, because 2 has been collected.
    for (const int number : {1, 3, 2}) touch(number);
    EXPECT_THAT(Collected(), ElementsAre(true, true, false, false, false, false, false));
    touch(3);
    EXPECT_TRUE(Collected()[2]);
}

TEST_F(TracingTest, LiftingTheFingerJustAsTheLastNodeIsReachedHandsOver) {
    const auto nodes = Nodes(0);
    Press(nodes[0]);
    // Moves one frame at a time and stops in the very frame in which the line is complete, so the
    // release follows without a spare frame. If the line never fills up, at() throws instead of
    // reading past the last node.
    for (size_t i = 1; PointsOf("Stroke1/Traced") < nodes.size(); ++i) MoveTo(nodes.at(i), 1);
    Release();
    EXPECT_TRUE(StandsAtStartOf(1));
}

TEST_F(TracingTest, TheCharacterComesToTheNextStrokeFromHoweverFarItWasLetGo) {
    Trace(0);
    // The stroke is complete, but the finger carries the character far off to the left before
    // letting go. It must still arrive at the next stroke within the wait.
    MoveTo({-30, 0, 0});
    Release();
    ASSERT_TRUE(StandsAtStartOf(1));
    Trace(1);
    // The game is over as soon as the last stroke is traced, with the finger still down.
    EXPECT_TRUE(Game().IsGameOver());
}

TEST_F(TracingTest, LeavingDuringTheFireworksLeavesTheLesson) {
    Trace(0);
    Release();
    ASSERT_TRUE(StandsAtStartOf(1));
    Trace(1);
    Release();
    // The lesson is left five seconds after the last release. The missing log entry shows that the
    // next scene was not taken, and the count shows that no bundle stayed open.
    StepSeconds(5);
    SpellSceneHelper::ActionBack();
    ASSERT_TRUE(Reaches("AppRecommendDetails"));
    EXPECT_FALSE(WasLogged("haveNextScene"));
    EXPECT_EQ(Bundle::OpenCount(), 0);
}

TEST_F(TracingTest, TheDemonstrationStaysTenSecondsAndStartsAgain) {
    // Waiting for an empty second stroke first makes sure that the full line seen next has just
    // been completed. The ten seconds are measured from that moment.
    ASSERT_TRUE(StepUntil([] { return PointsOf("Stroke2/Small") == 0; }));
    ASSERT_TRUE(StepUntil([] { return PointsOf("Stroke2/Small") == 20 * Nodes(1).size(); }));
    StepSeconds(9.9f);
    EXPECT_EQ(PointsOf("Stroke1/Small"), 20 * Nodes(0).size());
    // This makes 10.6 seconds since the drawing was complete. The first stroke is then being drawn
    // again, and the second is empty.
    StepSeconds(0.7f);
    EXPECT_GT(PointsOf("Stroke1/Small"), 0);
    EXPECT_EQ(PointsOf("Stroke2/Small"), 0);
}

}  // namespace
}  // namespace pomari::minigames::tracing
