/*
 * Keeps the teardown actions on a component in the scene, so that destroying its object runs them.
 */
#include "toolkit/destroy_delegate.h"

#include "engine/core/log.h"

namespace pomari::toolkit {
namespace {

constexpr const char* kName = "DestroyDelegateComponent";

const Registration<DestroyDelegateComponent, SceneScript> kRegistration(kName);

}  // namespace

void DestroyDelegateComponent::OnDestroy() {
    // The list is emptied first, so an action that adds or clears actions does not disturb this
    // loop. The guard lets the rest run after one throws.
    for (const Action& action : std::exchange(callback, {})) Guard(action);
}

void DestroyDelegate::CreateDelegate(Action sender) {
    auto teardown = SceneObject::FindFirst<DestroyDelegateComponent>();
    if (!teardown) teardown = SceneObject::Create(kName).Add<DestroyDelegateComponent>();
    teardown->callback.push_back(std::move(sender));
}

void DestroyDelegate::CleanDelegate() {
    if (const auto teardown = SceneObject::FindFirst<DestroyDelegateComponent>()) teardown->callback.clear();
}

}  // namespace pomari::toolkit
