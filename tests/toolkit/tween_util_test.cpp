/*
 * Starts tweens, steps frames by hand and compares the transforms and the messages that arrive
 * with values worked out beforehand. The listener below registers its methods by name, and the
 * tweens reach it through the object it sits on. The TweenPath tests cover the lookup of paths by
 * name and the way nodes follow their object. A second is 60 frames here, so a tween of one second
 * is halfway after Step(30).
 */
#include "toolkit/tween_util.h"

#include "support/engine_test.h"
#include "support/near.h"
#include "toolkit/tween_path.h"

namespace pomari::toolkit {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::Optional;

class TweenListener : public SceneScript {
public:
    static void Describe(Type<TweenListener>& type) {
        // The tests hand over an object but no method name, so these strings are what connects a
        // tween to the listener.
        type.Method("OnTweenComplete", &TweenListener::OnTweenComplete)
            .Method("OnTweenUpdate", &TweenListener::OnTweenUpdate);
    }

    std::vector<std::string> texts;
    std::vector<float> values;

private:
    void OnTweenComplete(const std::string& text) { texts.push_back(text); }
    void OnTweenUpdate(float value) { values.push_back(value); }
};

const Registration<TweenListener, SceneScript> kRegistration("TweenListener");

using TweenUtilTest = test::EngineTest;
using TweenPathTest = test::EngineTest;

TEST_F(TweenUtilTest, EveryOperationPassesItsMidpointAndReportsItsText) {
    // Everything starts at 2 and the argument is 4. "To" ends at 4, "From" runs from 4 back to 2,
    // and "Add" ends at 2 + 4 = 6. ScaleBy multiplies, 2 * 4 = 8, while RotateBy adds whole turns,
    // 2 + 4 * 360 = 1442.
    const struct {
        decltype(&TweenUtil::MoveTo) start;
        Vec3 (Transform::*read)() const;
        float halfway, end;
    } cases[] = {
        {TweenUtil::MoveTo, &Transform::Position, 3, 4},     {TweenUtil::MoveFrom, &Transform::Position, 3, 2},
        {TweenUtil::ScaleTo, &Transform::LocalScale, 3, 4},  {TweenUtil::ScaleFrom, &Transform::LocalScale, 3, 2},
        {TweenUtil::ScaleAdd, &Transform::LocalScale, 4, 6}, {TweenUtil::ScaleBy, &Transform::LocalScale, 5, 8},
        {TweenUtil::RotateTo, &Transform::Rotation, 3, 4},   {TweenUtil::RotateFrom, &Transform::Rotation, 3, 2},
        {TweenUtil::RotateAdd, &Transform::Rotation, 4, 6},  {TweenUtil::RotateBy, &Transform::Rotation, 722, 1442},
    };
    TweenListener& listener = Spawn<TweenListener>();
    for (const auto& [start, read, halfway, end] : cases) {
        SceneObject& go = *Build(R"({"name": "go", "position": [2, 2, 2], "rotation": [2, 2, 2], "scale": 2})");
        start(go, listener.Owner(), Vec3(4), 1, -1, "done", EaseType::linear, LoopType::none);
        Step(30);
        EXPECT_THAT((go.*read)(), Near(Vec3(halfway)));
        Step(30);
        EXPECT_THAT((go.*read)(), Near(Vec3(end)));
        // The exchange empties the list, so the next case cannot pass on the text of this one.
        EXPECT_THAT(std::exchange(listener.texts, {}), ElementsAre("done"));
    }
}

TEST_F(TweenUtilTest, AValueTweenReportsEveryStepAndAMissingListenerIsNoFault) {
    TweenListener& listener = Spawn<TweenListener>();
    SceneObject& deaf = SceneObject::Create("deaf");
    SceneObject& gone = SceneObject::Create("gone");
    // 0.05 seconds are three frames, so the steps are 20, 30 and 40. The starting value 10 is not
    // reported.
    TweenUtil::ValueTo(deaf, listener.Owner(), 10, 40, 0.05f);
    TweenUtil::MoveTo(deaf, gone, Vec3(1));
    // This tween reports to an object that has no TweenListener; the one above reports to an
    // object destroyed before it ends.
    TweenUtil::ScaleTo(deaf, deaf, Vec3(2));
    gone.Destroy();
    Step(60);

    EXPECT_THAT(listener.values, testing::Pointwise(testing::FloatNear(1e-3f), {20.0f, 30.0f, 40.0f}));
    EXPECT_THAT(listener.texts, ElementsAre(""));
    EXPECT_EQ(deaf.Position(), Vec3(1));
}

TEST_F(TweenPathTest, TheFirstEnabledPathOfANameIsFoundInAnyCase) {
    const auto first =
        Build(R"({"name": "a", "components": {"TweenPath": {"pathName": "Arc", "nodes": [[1, 0], [2, 0]]}}})");
    // The same name in other letters and without nodes, so a result with nodes must come from the
    // first path.
    Build(R"({"name": "b", "components": {"TweenPath": {"pathName": "ARC"}}})");
    EXPECT_THAT(TweenPath::GetPathReversed("arC"), Optional(ElementsAre(Vec3(2, 0, 0), Vec3(1, 0, 0))));
    EXPECT_THAT(TweenPath::GetPath("aRc"), Optional(ElementsAre(Vec3(1, 0, 0), Vec3(2, 0, 0))));

    // The second path does not step in once the first is switched off: the name is then unknown,
    // and the log gives it in lower case.
    first->SetActive(false);
    EXPECT_FALSE(TweenPath::GetPath("Arc"));
    EXPECT_TRUE(WasLogged("No path with that name (arc) exists!"));
}

TEST_F(TweenPathTest, TakesAStrokeFollowsItsObjectAndSavesIt) {
    TweenPath& path = Spawn<TweenPath>();
    path.InitPath({"long", {1, 0, 0}, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}});
    path.InitPath({"short", {1, 0, 0}, {{9, 9, 0}}});
    // The shorter stroke replaces just the first node. The second and third of the longer one
    // stay, as the saved list shows.
    EXPECT_EQ(path.nodeCount, 3);

    path.Owner().SetPosition({2, 0, 0});
    path.RefreshPoint();
    // As long as m_IsMotionNodes is left as it was, moving the object and refreshing does not
    // shift the nodes.
    EXPECT_EQ(path.nodes[0], Vec3(9, 9, 0));
    path.m_IsMotionNodes = false;
    path.m_offset = {0, 0, 5};
    path.RefreshPoint();

    const WordStrokes stroke = path.SaveNodes();
    EXPECT_EQ(stroke.pathName, "short");
    EXPECT_EQ(stroke.objectPosition, (NodeVector3{2, 0, 0}));
    // The object went from the stroke's x = 1 to x = 2, so each node gains 1 in x, plus the offset
    // of 5 in z: (9, 9, 0) becomes (10, 9, 5).
    EXPECT_THAT(stroke.nodes, ElementsAre(NodeVector3{10, 9, 5}, NodeVector3{3, 2, 5}, NodeVector3{4, 3, 5}));
}

}  // namespace
}  // namespace pomari::toolkit
