/*
 * Keeps the list of animators that AnimatorMini::OnCreate fills, runs each live one once a frame,
 * and makes new animators from templates under unique names.
 */
#include "toolkit/animator/animator_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "toolkit/animator/animator_mini.h"

namespace pomari::toolkit {
namespace {

const Registration<AnimatorSystem, SceneScript> kRegistration("AnimatorSystem");

}  // namespace

void AnimatorSystem::AddAnimator(Handle<AnimatorMini> animator) {
    // Compares handles, so different animators on objects of the same name are both kept.
    if (std::ranges::count(pairs, animator) > 0) {
        log::Info("+[AnimatorMini Info] has the same name ({}) exist", animator->Owner().name);
    } else {
        pairs.push_back(animator);
    }
}

Handle<AnimatorMini> AnimatorSystem::GetName(const std::string& value) const {
    for (const auto animator : pairs) {
        if (animator && animator->Owner().name == value) return animator;
    }
    return {};
}

void AnimatorSystem::OnFrame() {
    // Goes through a copy, because RunIn may lead to a new animator being added to pairs; that one
    // gets its first frame on the next pass.
    for (const auto animator : GetAnimatorMinis()) {
        if (animator && !animator->IsDoomed()) Guard([&] { animator->RunIn(); });
    }
}

Handle<AnimatorMini> AnimatorAttachTools::LoadAnimator(const Template& animator) {
    const Handle<SceneObject> tree = SceneObject::Find("Tree");
    SceneObject& object = *animator.Instantiate(tree ? *tree : SceneObject::Create("Tree"));
    // The name is emptied so that the search does not find the object itself. If "Hero" and
    // "Hero(1)" are taken, the new one becomes "Hero(2)".
    const std::string wanted = std::exchange(object.name, {});
    std::string name = wanted;
    for (int number = 1; SceneObject::Find(name); ++number) name = Format("{}({})", wanted, number);
    object.name = name;
    return object.Get<AnimatorMini>();
}

}  // namespace pomari::toolkit
