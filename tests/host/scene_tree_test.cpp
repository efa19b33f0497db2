/*
 * Builds a small scene and compares the description of its tree with the engine's own hit test.
 */
#include "host/scene_tree.h"

#include "engine/input/hit_test.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace pomari::host {
namespace {

using SceneTreeTest = test::EngineTest;

TEST_F(SceneTreeTest, GivesAReachablePointOfEachColliderAndAnAnimatorsState) {
    AddAsset("graph.json", R"({"entry": "idle", "states": {"idle": {}}})");
    // The hook is a thin L whose arms are 0.3 wide, so the middle of its bounds, (0, 0), lies
    // outside the shape and is no point to tap. The cover, at z -1, is in front of the covered box
    // and larger than a unit square.
    Build(R"({"name": "root", "components": {"StateAnimator": {"graph": "graph"}}, "children": [
        {"name": "hook", "components": {"PolygonCollider2D": {
            "points": [[-2, -2], [2, -2], [2, -1.7], [-1.7, -1.7], [-1.7, 2], [-2, 2]]}}},
        {"name": "half off the screen", "position": [0, 4], "components": {"SphereCollider3D": {"radius": 1}}},
        {"name": "cover", "position": [4, 0, -1], "components": {"BoxCollider3D": {"size": [2, 2, 1]}}},
        {"name": "covered", "position": [4, 0], "components": {"BoxCollider2D": {}}},
        {"name": "disabled", "components": {"BoxCollider2D": {"enabled": false}}}]})");

    const Json tree = DescribeSceneTree();
    EXPECT_EQ(tree[0].value("animation", ""), "idle");
    std::vector<std::string> reached;
    for (const Json& entry : tree) {
        if (!entry.contains("tap")) continue;
        // A tap counts y from the top and the hit test from the bottom: at a height of 720, y 100
        // becomes 620.
        const Vec2 point(entry["tap"][0].get<int>(), screen::Height() - entry["tap"][1].get<int>());
        EXPECT_EQ(HitTest().At(point)->Path(), entry.value("path", ""));
        reached.push_back(entry["path"]);
    }
    // Neither the covered nor the disabled box may have a tap.
    EXPECT_THAT(reached, testing::ElementsAre("root/hook", "root/half off the screen", "root/cover"));
}

}  // namespace
}  // namespace pomari::host
