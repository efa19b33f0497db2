/*
 * Drives a StateAnimator from graphs written as JSON text and checks what it does to a small scene
 * of a root and one child. Animate stores the graph as an asset, builds the scene on it, and the
 * tests then advance time by Step, where 60 steps make one second. Results are read back from the
 * scene objects, from the animator, or from the text that CueListener gathers when events call it.
 * The last test needs no scene and loads faulty graphs directly.
 */
#include "engine/tween/state_animator.h"

#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace pomari {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::HasSubstr;

// Receives the animator's events. Each cue adds to one string, so a single comparison checks
// order, number and absence of calls.
class CueListener : public SceneScript {
public:
    // Events name their method by a string, so a method must be listed here to be reached from a
    // graph.
    static void Describe(Type<CueListener>& type) {
        type.Method("Note", &CueListener::Note).Method("Rest", &CueListener::Rest);
    }

    std::string heard;

private:
    void Note(const std::string& text) { heard += text; }
    // Changes the state from inside an event call, while the animator is still going through that
    // state's events.
    void Rest() { Get<StateAnimator>()->Play("rest"); }
};

// Lets a scene text name the component "CueListener"; it must exist before Animate builds the
// root.
const Registration<CueListener, SceneScript> kRegistration("CueListener");

class StateAnimatorTest : public test::EngineTest {
protected:
    // The graph is stored before the build, since the component refers to it by name. The returned
    // reference is to the component on root.
    StateAnimator& Animate(std::string_view graph) {
        AddAsset("graph.json", graph);
        root = Build(R"({"name": "root", "components": {"StateAnimator": {"graph": "graph"}, "CueListener": {}},
            "children": [{"name": "arm", "components": {"SpriteRenderer": {}}}]})");
        return *root->Get<StateAnimator>();
    }

    Handle<SceneObject> root;
};

TEST_F(StateAnimatorTest, TracksBlendOrStepBetweenKeysAndHoldTheLast) {
    // Sprite keys are resolved when the graph loads, so both pictures must be there first.
    for (const char* file : {"open.png", "shut.png"}) AddAsset(file, Bitmap(1, 1, kWhite).EncodePng());
    Animate(R"({"entry": "1", "states": {"1": {"tracks": {
        ".": {"scale": [[0, 1], [1, 5, "easeInQuad"]], "alpha": [[0, 0], [1, 1]]},
        "arm": {"position": [[0.25, [0, 2]], [0.75, [4, 2]]], "rotation": [[0, 0], [1, 720]],
                "active": [[0, true], [0.75, false]], "sprite": [[0, "open"], [0.6, "shut"]]}}}}})");
    const auto arm = root->Child("arm");
    // No step has run yet: the pose already applies at time 0, and a track whose first key is at
    // 0.25 gives that key's value before it.
    EXPECT_THAT(arm->LocalPosition(), Near({0, 2, 0}));
    Step(30);
    // At 0.5 s easeInQuad gives 0.25, so the scale is 1 + 4 * 0.25 = 2. The position is halfway
    // between its keys at 0.25 and 0.75, and the rotation runs through the full 720 degrees
    // without taking a shorter way.
    EXPECT_THAT(root->LocalScale(), Near(Vec3(2)));
    EXPECT_THAT(arm->LocalPosition(), Near({2, 2, 0}));
    EXPECT_NEAR(arm->LocalRotation().z, 360, 0.1);
    EXPECT_NEAR(arm->Get<SpriteRenderer>()->color.a, 0.5f, 1e-3);
    // Flags and sprites don't blend: each keeps its earlier key's value until the next key's time.
    EXPECT_TRUE(arm->IsActive());
    EXPECT_EQ(arm->Get<SpriteRenderer>()->sprite->name, "open");
    Step(60);
    EXPECT_THAT(root->LocalScale(), Near(Vec3(5)));
    EXPECT_FALSE(arm->IsActive());
    EXPECT_EQ(arm->Get<SpriteRenderer>()->sprite->name, "shut");
}

TEST_F(StateAnimatorTest, TransitionsFollowParametersAndLeaveAFrameToSeeTheEnd) {
    StateAnimator& animator = Animate(R"({"entry": "1", "parameters": {"animId": 0}, "states": {
        "1": {"duration": 0.5, "transitions": [{"to": "2"}]},
        "2": {"duration": 1, "loop": true, "transitions": [{"to": "3", "when": {"animId": 3}}]},
        "3": {"duration": 1}}})");
    Step(30);
    EXPECT_EQ(animator.CurrentState(), "1");
    // State 1 is over after 30 frames but still current, so a script can see a time of 1 or more
    // before the change.
    EXPECT_GE(animator.NormalizedTime(), 1);
    Step(150);
    EXPECT_EQ(animator.CurrentState(), "2");
    animator.speed = 0;
    Step(10);
    // 150 frames in state 2 are 2.5 passes: a looping state's time goes on counting past 1, and a
    // speed of 0 holds it.
    EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 1e-3);

    animator.speed = 1;
    animator.SetInt("animId", 3);
    Step();
    EXPECT_EQ(animator.CurrentState(), "3");
    EXPECT_THROW(animator.SetInt("other", 1), std::runtime_error);
    // An unknown parameter throws to its caller, while an unknown state is only reported as an
    // error.
    animator.Play("4");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"4\"")));
}

TEST_F(StateAnimatorTest, EventsComeOnceAPassAndStopWhenTheirReceiverChangesTheState) {
    StateAnimator& animator = Animate(R"({"entry": "loop", "states": {
        "loop": {"duration": 1, "loop": true, "events": [{"time": 0, "method": "Note", "argument": "a"},
                                                         {"time": 0.5, "method": "Note", "argument": "b"}]},
        "cut": {"events": [{"time": 0, "method": "Rest"}, {"time": 0, "method": "Note", "argument": "never"}]},
        "rest": {"events": [{"time": 0.1, "method": "Note", "argument": "z"}]}}})");
    Step(80);
    animator.Play("cut");
    Step(60);
    // 80 frames are 1.33 s: "a" at 0, "b" at 0.5, "a" again at 1. Then "cut" goes to "rest" at its
    // first event, which drops its second, and "z" follows.
    EXPECT_EQ(root->Get<CueListener>()->heard, "abaz");
}

TEST_F(StateAnimatorTest, ADamagedGraphNamesTheFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"entry": "x", "states": {}})", "no state \"x\""},
        {R"({"states": {"1": {"transitions": [{"to": "1", "when": {"p": 1}}]}}})", "no parameter \"p\""},
        {R"({"states": {"1": {"tracks": {"arm": {"size": []}}}}})", "arm: size: unknown property"},
        {R"({"states": {"1": {"tracks": {"arm": {"alpha": []}}}}})", "at least one key"},
        {R"({"states": {"1": {"tracks": {"arm": {"alpha": [[1, 0], [0, 1]]}}}}})", "times must rise"},
        {R"({"states": {"1": {"tracks": {"arm": {"sprite": [[0, "Nowhere"]]}}}}})", "Nowhere"},
        {R"({"states": {"1": {"loops": true}}})", "unknown key \"loops\""},
    };
    for (const auto& [graph, fault] : cases) {
        AddAsset("broken.json", graph);
        EXPECT_FALSE(resources::Load<StateGraph>("broken"));
        // Exactly one error per graph, holding both the asset's name and the fault.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("broken"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace pomari
