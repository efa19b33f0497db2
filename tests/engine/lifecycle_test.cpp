/*
 * Checks when scene objects and their scripts come to life, run and go, largely through the order
 * of calls that Probe writes to a shared list. Building or spawning an active probe creates it at
 * once. A Step then starts it, runs its frame and carries out what was put off to the frame's end,
 * such as destroying objects and switching scenes. Further tests cover messages, events and
 * anchored rectangles.
 */
#include "engine/core/game_time.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace pomari {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Filled by Probe and emptied only by TakeCalls, so a test can drop the calls of its setup before
// the part it checks.
std::vector<std::string> calls;

/// Records its callbacks as "phase name".
class Probe : public SceneScript {
public:
    static void Describe(Type<Probe>& type) { type.Field("label", &Probe::label).Method("Hear", &Probe::Hear); }

    std::string label;
    Action onFrame, onDestroy;
    int frames = 0, fixedSteps = 0;

private:
    // The label is read at the time of the call, so a change made during a frame shows in a later
    // entry, as in "destroy self!".
    void Note(const std::string& phase) { calls.push_back(phase + " " + Owner().name + label); }
    void Hear(const std::string& text) { Note(text); }

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { ++fixedSteps; }
    void OnFrame() override {
        ++frames;
        onFrame();
    }
    void OnDestroy() override {
        Note("destroy");
        onDestroy();
    }
};

const Registration<Probe, SceneScript> kRegistration("Probe");

class LifecycleTest : public test::EngineTest {
protected:
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    void AddScene(const std::string& name) {
        // The one object bears the scene's name, so that "create one" among the calls tells which
        // scene opened.
        AddAsset("Scenes/" + name + ".json",
                 R"({"objects": [{"name": ")" + name + R"(", "components": {"Probe": {}}}]})");
    }
};

TEST_F(LifecycleTest, AHandleReadsEmptyOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    const Handle<SceneObject> old = SceneObject::Create("old");
    old->Destroy();
    EXPECT_TRUE(old);
    Step();
    SceneObject::Create("new");

    EXPECT_FALSE(old);
    EXPECT_THROW(old->SetActive(false), std::runtime_error);
}

TEST_F(LifecycleTest, PhasesRunInHierarchyOrderWithFieldsSetAndInactiveObjectsWait) {
    const auto root = Build(R"({"name": "a", "components": {"Probe": {"label": "1"}, "Probe#2": {"label": "2"}},
        "children": [{"name": "b", "active": false, "components": {"Probe": {}}},
                     {"name": "c", "components": {"Probe": {}}}]})");
    // The labels are already set in the first callback, and b, being inactive, gets no callback
    // until it is switched on.
    EXPECT_THAT(TakeCalls(), ElementsAre("create a1", "create a2", "create c"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("start a1", "start a2", "start c"));
    EXPECT_FALSE(SceneObject::Find("b"));

    root->Child("b")->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("create b"));
    EXPECT_TRUE(SceneObject::Find("a/b"));
}

TEST_F(LifecycleTest, AnObjectThatDestroysItselfGoesOnUntilTheEndOfTheFrameButIsNotFound) {
    const Handle<Probe> probe = Spawn<Probe>("self");
    const Handle<Probe> child = SceneObject::Create("child", probe->Owner()).Add<Probe>();
    probe->onFrame = {probe, [&] {
                          probe->Owner().Destroy();
                          probe->Owner().Destroy();
                          EXPECT_FALSE(SceneObject::Find("self"));
                          EXPECT_TRUE(probe->Child("child"));
                          probe->label = "!";
                      }};
    // Goes through the handle to the parent, which must still be readable while its child is
    // destroyed, although the parent's own callback came first.
    child->onDestroy = {child, [&] { EXPECT_EQ(probe->label, "!"); }};
    Step();

    EXPECT_THAT(calls, ElementsAre("create self", "create child", "start self", "start child", "destroy self!",
                                   "destroy child"));
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(LifecycleTest, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Spawn<Probe>().onFrame = [] { throw std::logic_error("broken"); };
    const Probe& later = Spawn<Probe>();
    Step(2);

    EXPECT_EQ(later.frames, 2);
    // Two errors in two steps: a callback that threw is called again in the next frame.
    EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(LifecycleTest, SceneSwitchesInsideAHandlerHappenAtTheEndOfTheFrameInOrder) {
    AddScene("one");
    AddScene("two");
    Spawn<Probe>("kept").Owner().KeepAcrossScenes();
    Probe& leaving = Spawn<Probe>("old");
    leaving.onDestroy = [] { SceneObject::Create("straggler"); };
    Step();
    TakeCalls();

    leaving.onFrame = [] {
        Scene::Load("one");
        Scene::Load("two");
        EXPECT_THAT(calls, IsEmpty());
    };
    Step();

    // Scene one is opened and closed again without a start, since the second load follows at the
    // end of the same frame.
    EXPECT_THAT(calls, ElementsAre("destroy old", "create one", "destroy one", "create two", "start two"));
    EXPECT_EQ(Scene::Name(), "two");
    // These are the kept object and the one of scene two; the straggler, made while the old scene
    // was going, is gone as well.
    EXPECT_EQ(Scene::ObjectCount(), 2);
}

TEST_F(LifecycleTest, AnAsynchronousLoadOpensItsSceneUnlessItIsCancelled) {
    AddScene("one");
    AddScene("two");
    const SceneLoad load = Scene::LoadAsync("one");
    const SceneLoad cancelled = Scene::LoadAsync("two");
    cancelled.Cancel();
    ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));
    // Leaves frames in which the cancelled load would open its scene if it still could.
    Step(5);
    // What awaiting each would tell.
    EXPECT_TRUE(load.await_resume());
    EXPECT_TRUE(cancelled.IsDone());
    EXPECT_FALSE(cancelled.await_resume());
    EXPECT_EQ(Scene::Name(), "one");
}

TEST_F(LifecycleTest, ASceneThatCannotBeLoadedLeavesTheOldOneOpen) {
    Spawn<Probe>("old");
    Scene::Load("missing");
    const SceneLoad load = Scene::LoadAsync("absent");
    ASSERT_TRUE(StepUntil([&] { return load.IsDone(); }));

    EXPECT_FALSE(load.await_resume());
    EXPECT_TRUE(SceneObject::Find("old"));
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(HasSubstr("missing"), HasSubstr("absent")));
}

TEST_F(LifecycleTest, APauseStopsFixedStepsButNotFrames) {
    const Probe& probe = Spawn<Probe>();
    Step(3);
    game_time::SetScale(0);
    Step(3);

    EXPECT_EQ(probe.frames, 6);
    // Before the pause a Step brought one fixed step here; with the scale at 0 it brings none.
    EXPECT_EQ(probe.fixedSteps, 3);
}

TEST_F(LifecycleTest, AMessageReachesEveryComponentWithThatMethod) {
    const auto object = Build(R"({"name": "a", "components": {"Probe": {"label": "1"}, "Probe#2": {"label": "2"}}})");
    TakeCalls();

    EXPECT_TRUE(object->Send("Hear", "hello"));
    // Hear takes a text, so a message without one finds no method to run and reports false.
    EXPECT_FALSE(object->Send("Hear"));
    EXPECT_THAT(calls, ElementsAre("hello a1", "hello a2"));
}

TEST_F(LifecycleTest, ListenersGoWithTheirOwnerAndAnEventMayDieWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    auto mortal = std::make_unique<Object>();
    std::vector<int> heard;
    event->Add({&owner, [&](int value) {
                    heard.push_back(value);
                    mortal.reset();
                    event.reset();
                }});
    event->Add({mortal.get(), [&](int) { heard.push_back(-1); }});
    event->Add({&owner, [&](int value) { heard.push_back(value + 1); }});
    (*event)(1);

    // The raise outlives its event: the third listener still hears 1 + 1 = 2. The second is passed
    // over, since its owner went during the first, and so no -1 appears.
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(LifecycleTest, AnchoredRectanglesFollowTheirParent) {
    const auto root = Build(R"({"name": "root", "size": [400, 200], "position": [1000, 0], "scale": 2, "children": [
        {"name": "corner", "anchor": "top-right", "pivot": [1, 1], "size": [40, 20], "position": [-10, -10]},
        {"name": "inset", "anchor": "stretch", "size": [-20, -20]}]})");
    root->SetSize({600, 200});

    // The resized parent's top right corner is (300, 100) from its centre. The offset of -10 makes
    // that (290, 90), the scale of 2 makes it (580, 180), and the parent's place adds 1000 to x.
    EXPECT_EQ(root->Child("corner")->Position(), Vec3(1580, 180, 0));
    // A stretched size is added to the parent's, 600 - 20 by 200 - 20, and does not include the
    // scale.
    EXPECT_EQ(root->Child("inset")->Size(), Vec2(580, 180));

    const auto corner = root->Child("corner");
    corner->SetParentInPlace(nullptr);
    EXPECT_EQ(corner->Position(), Vec3(1580, 180, 0));
    EXPECT_EQ(corner->LocalScale(), Vec3(2));
    EXPECT_THROW(root->SetParent(root->Child("inset")), std::runtime_error);
}

}  // namespace
}  // namespace pomari
