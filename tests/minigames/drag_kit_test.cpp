/*
 * Drags a piece across a small scene with two targets and records how the moves end, then runs a
 * scripted state machine. The fixture supplies the rules for picking up and judging, and both
 * completion callbacks write into one list, so its order is the order of the endings. Tests change
 * the settings of the same drag component before they drag, and step time afterwards so that the
 * piece can travel.
 */
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/armature.h"
#include "minigames/kit/move_target_touch.h"
#include "support/script_test.h"

namespace pomari::minigames {
namespace {

using testing::ElementsAre;
using Item = MoveTargetTouch::Item;

/// A piece at the origin, and side by side the targets "wrong" at x = 2 and "right" at x = 3.2.
class DragKitTest : public test::ScriptTest {
protected:
    // The body may use scene and drag because members are initialised before it runs, in the order
    // of their declaration. That is also why scene has to stay above drag, whose initialiser reads
    // it.
    DragKitTest() {
        drag->Condition = [](Item pressed) { return pressed->name == "piece"; };
        drag->CheckCorrect = [](Item, Item target) { return target->name == "right"; };
        drag->MoveTargetCompleteCallback = {&owner, [this](Item, Item target) { ends.push_back(target->name); }};
        drag->MoveOriginCompleteCallback = {&owner, [this](Item) { ends.emplace_back("back"); }};
    }

    // One world unit is 100 pixels here, and the drag begins at the screen's middle, where the
    // piece lies. DragTo(3.5f) thus ends 350 pixels to the right.
    void DragTo(float x) { Drag(screen::Size() / 2.0f, screen::Size() / 2.0f + Vec2(x * 100, 0), 20); }
    float PieceX() const { return scene->Child("piece")->Position().x; }

    const Handle<SceneObject> scene =
        Build(R"({"name": "scene", "components": {"MoveTargetTouch": {}, "Camera": {}}, "children": [
        {"name": "piece", "components": {"BoxCollider2D": {"isTrigger": true}, "Armature": {"skeleton": "Animations/mascot", "armature": "pim"}}},
        {"name": "wrong", "position": [2, 0], "components": {"BoxCollider2D": {}, "MoveTargetObject": {}}},
        {"name": "right", "position": [3.2, 0], "components": {"BoxCollider2D": {}, "MoveTargetObject": {}}}]})");
    const Handle<MoveTargetTouch> drag = scene->Get<MoveTargetTouch>();
    std::vector<std::string> ends;
};

TEST_F(DragKitTest, OnlyACorrectDropStaysAlsoWhenTheWayLeadsOverANeighbour) {
    // The three drops are short of both targets, close to "wrong" at 2, and well past "right" at
    // 3.2.
    for (const float x : {0.5f, 1.8f, 5.0f}) {
        DragTo(x);
        StepSeconds(0.6f);
        EXPECT_EQ(PieceX(), 0) << x;
    }
    // On its way to 3.5 the piece passes over "wrong" at 2. It must come to rest on the target's
    // own 3.2, not where the finger left it.
    DragTo(3.5f);
    StepSeconds(0.6f);

    EXPECT_FLOAT_EQ(PieceX(), 3.2f);
    EXPECT_THAT(ends, ElementsAre("back", "back", "back", "right"));
}

TEST_F(DragKitTest, AQuickTurnDoesNotEndTheMoveAndAMissingJudgeSendsItBack) {
    // The exchange empties the judge and keeps it for the second drag. Without a judge even a drop
    // on "right" has to add "back" to the list.
    const auto judge = std::exchange(drag->CheckCorrect, {});
    DragTo(3.5f);
    StepSeconds(0.6f);
    drag->CheckCorrect = judge;
    drag->RotateSpeed = 0.05f;
    drag->RotationTargetVector = [](Item, Item) { return Vec3(0, 0, 90); };
    DragTo(3.5f);
    StepSeconds(0.1f);
    // The tap lands at x = 3.4, beside the target, 0.1 seconds after the release. The list may
    // still gain just one entry from this drag.
    Tap(screen::Size() / 2.0f + Vec2(340, 0));
    StepSeconds(1);

    EXPECT_THAT(ends, ElementsAre("back", "right"));
    EXPECT_FLOAT_EQ(scene->Child("piece")->Rotation().z, 90);
}

TEST_F(DragKitTest, ACopyLooksLikeItsOriginalIsJudgedOnContactAndGoesWhenItIsBack) {
    drag->IsCopy = drag->AutoMoveToTarget = true;
    // The callback receives the copy, so the name "pim" in the list shows that the copy has the
    // original's armature.
    drag->MouseDownCallback = {&owner, [this](Item copy) { ends.push_back(copy->Get<Armature>()->ArmatureName()); }};
    const int objects = Scene::ObjectCount();
    // The same drag ended on "right" in the tests above. Judged on contact it meets "wrong" first,
    // at x = 2, and so goes back.
    DragTo(3.5f);
    EXPECT_EQ(Scene::ObjectCount(), objects + 1);
    EXPECT_EQ(PieceX(), 0);
    StepSeconds(0.6f);

    EXPECT_THAT(ends, ElementsAre("pim", "back"));
    EXPECT_EQ(Scene::ObjectCount(), objects);
}

TEST_F(DragKitTest, AScriptsStateMachineEntersAndLeavesItsStates) {
    // The keys are first letters, so "b2" is added under "b", which is taken, and the final note
    // "b" shows that the earlier state stays. ChangeState before SetIdle and the change to an
    // unknown key leave no notes. SetIdle enters a, and Update lets a change to b, which gives
    // "exit a" and "enter b".
    CompileAndLoad(R"(
        class Named : FSMState {
            public string name;
            public Named(FSMMachine machine) : base(machine) { }
            public override void Enter() { Test.Note("enter " + name); }
            public override void Exit() { Test.Note("exit " + name); }
            public override void Update() { m_machine.ChangeState("b"); }
        }
        class Player : SceneScript {
            void OnCreate() {
                var machine = new FSMMachine();
                foreach (string name in new[] { "a", "b", "b2" }) machine.AddState(name.Substring(0, 1), new Named(machine) { name = name });
                machine.ChangeState("b");
                machine.SetIdle("a");
                machine.ChangeState("unknown");
                machine.Update();
                Test.Note(machine.UnSafeReference<Named>().name);
            }
        })");
    Attach("Player");

    EXPECT_THAT(TakeNotes(), ElementsAre("enter a", "exit a", "enter b", "b"));
}

}  // namespace
}  // namespace pomari::minigames
