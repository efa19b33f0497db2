// The tweens, collider queries and armature factory, for level scripts.

#include "engine/physics/collider_2d.h"
#include "engine/physics/collider_3d.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_object.h"
#include "engine/script/script_tween.h"
#include "engine/skeleton/armature_factory.h"
#include "engine/tween/state_graph.h"

namespace pomari {
namespace {

// These two hold nothing; they give free functions a class name to be registered under.
struct Physics {};
struct Tween {};

/// What a ray has met; without a collider it has met nothing.
struct Hit {
    Handle<Collider3D> collider;
    Vec3 point{0};
    float distance = 0;

    // The list is kept by hand: a field added to the struct is not in it until it is named here
    // too.
    static auto Members() {
        return std::tuple{Member{"collider", &Hit::collider}, Member{"point", &Hit::point},
                          Member{"distance", &Hit::distance}};
    }
};

Hit CastRay(Vec3 origin, Vec3 direction, LayerMask mask) {
    // The direction is brought to length one first, so scripts may pass any length: (0, 0, 5)
    // casts the same ray as (0, 0, 1).
    const std::optional<RayHit> hit = physics::CastRay({origin, glm::normalize(direction)}, mask);
    // A miss gives a default `Hit` with point (0, 0, 0) and distance 0, so only the collider tells
    // a miss from a hit.
    return hit ? Hit{hit->collider, hit->point, hit->distance} : Hit{};
}

const Registration<Physics> kPhysics("Physics", [](auto& type) {
    // Shared by the three functions below, so a script that leaves the mask out asks about all
    // layers in each of them.
    const Parameter mask{"mask", kAllLayers};
    type.Function("ColliderAt", [](Vec3 point, LayerMask mask) { return physics::ColliderAt(point, mask); },
                  {"point", mask})
        .Function("ObjectAt", [](Vec3 point, LayerMask mask) { return physics::ObjectAt(point, mask); },
                  {"point", mask})
        .Function("CastRay", &CastRay, {"origin", "direction", mask});
});

// Each starting function is its own instance of `ScriptTween`, chosen by the engine function in
// the template argument, while `Stop` is bound directly. The names in braces go by position, so
// they must keep the order of the function's parameters. `options` comes last with a null default
// and can be left out.
const Registration<Tween> kTween("Tween", [](auto& type) {
    const Parameter options{"options", nullptr};
    type.Function("MoveTo", &ScriptTween<&tween::MoveTo>::Start, {"target", "position", options})
        .Function("MoveFrom", &ScriptTween<&tween::MoveFrom>::Start, {"target", "position", options})
        .Function("MoveAlong", &ScriptTween<&tween::MoveAlong>::Start, {"target", "nodes", options})
        .Function("ScaleTo", &ScriptTween<&tween::ScaleTo>::Start, {"target", "scale", options})
        .Function("ScaleFrom", &ScriptTween<&tween::ScaleFrom>::Start, {"target", "scale", options})
        .Function("RotateTo", &ScriptTween<&tween::RotateTo>::Start, {"target", "rotation", options})
        .Function("RotateFrom", &ScriptTween<&tween::RotateFrom>::Start, {"target", "rotation", options})
        .Function("RotateAdd", &ScriptTween<&tween::RotateAdd>::Start, {"target", "degrees", options})
        .Function("FadeTo", &ScriptTween<&tween::FadeTo>::Start, {"target", "alpha", options})
        .Function("FadeFrom", &ScriptTween<&tween::FadeFrom>::Start, {"target", "alpha", options})
        .Function("ValueTo", &ScriptTween<&tween::ValueTo>::Start, {"target", "from", "to", "onUpdate", options})
        .Function("Stop", &tween::Stop, {"target"});
});

// Scripts get no factory object to call. This and the functions below go to the shared factory, so
// what one level script loads by name is looked up in the same place by the next call.
std::string LoadSkeleton(std::string_view path, std::string dataName, float scale) {
    return ArmatureFactory::Shared().LoadSkeleton(path, std::move(dataName), scale);
}

std::string LoadAtlas(std::string_view path, std::string dataName) {
    return ArmatureFactory::Shared().LoadAtlas(path, std::move(dataName));
}

Handle<Armature> Build(const std::string& armatureName, const std::string& dataName, const std::string& atlasName,
                       Handle<SceneObject> into) {
    return ArmatureFactory::Shared().Build(armatureName, dataName, atlasName, into);
}

// Parameters with a default stand after those without, so that a call can stop early:
// `LoadSkeleton` with just a path runs with an empty `dataName` and `kSkeletonScale`.
const Registration<ArmatureFactory> kArmatureFactory("ArmatureFactory", [](auto& type) {
    const Parameter dataName{"dataName", ""};
    type.Function("LoadSkeleton", &LoadSkeleton, {"path", dataName, {"scale", kSkeletonScale}})
        .Function("LoadAtlas", &LoadAtlas, {"path", dataName})
        .Function("HasSkeleton", [](std::string_view name) { return ArmatureFactory::Shared().HasSkeleton(name); },
                  {"dataName"})
        .Function("Build", &Build, {"armatureName", dataName, {"atlasName", ""}, {"into", nullptr}});
});

// These two register a name and their base, with no members. The name is what `ClassNameOf` in
// message.cpp finds when such an asset is sent to a script; without it the text would be empty.
const Registration<Skeleton, Asset> kSkeleton("Skeleton");
const Registration<StateGraph, Asset> kStateGraph("StateGraph");

}  // namespace
}  // namespace pomari
