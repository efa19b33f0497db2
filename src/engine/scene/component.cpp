/*
 * Turns changes of a component's state into its callbacks. Enabling, activation of the owner and
 * retirement all end in Refresh, which compares the state now wanted with the one last reported
 * and sends what is due. Destroy marks the component and queues the owner's DeleteNow for the end
 * of the frame, which retires it first.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_script.h"

namespace pomari {
namespace {

const Registration<Component, Object> kRegistration("Component");
const Registration<SceneScript, Component> kScriptRegistration("SceneScript");

Routine Timer(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
        .Property("Owner", &Component::Owner)
        .Method("Destroy", &Component::Destroy)
        .Method("StopAllRoutines", &Component::StopAllRoutines);
}

Handle<SceneObject> Component::OwnerHandle() const { return owner; }

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

bool Component::IsLive() const { return enabled && owner->IsActiveInHierarchy() && !IsDoomed(); }

bool Component::IsDoomed() const { return doomed || owner->IsDoomed(); }

void Component::Destroy() {
    if (std::exchange(doomed, true)) return;
    Scene::AtEndOfFrame({this, [this] { owner->DeleteNow(*this); }});
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (retired) return {};
    if (!owner->IsActiveInHierarchy()) {
        log::Error("A routine cannot start on the inactive object {}", owner->Path());
        return {};
    }
    return routines::Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) { return StartRoutine(Timer(seconds, std::move(action))); }

void Component::StopAllRoutines() { routines::StopAllOf(*this); }

void Component::Refresh() {
    // The flag is set before OnCreate runs, so a nested Refresh from inside that callback cannot
    // create twice.
    if (!retired && owner->IsActiveInHierarchy() && !std::exchange(wasCreated, true)) Guard([this] { OnCreate(); });

    // Worked out after OnCreate, which may have disabled the component; then neither OnEnable nor
    // OnDisable is sent.
    const bool on = !retired && enabled && owner->IsActiveInHierarchy();
    if (std::exchange(wasEnabled, on) == on) return;
    if (on && !wasStarted) Scene::NoteUnstarted();
    Guard([&] { on ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(retired, true)) return;
    StopAllRoutines();
    // With `retired` set, the wanted state is off, so an enabled component gets OnDisable before
    // OnDestroy.
    Refresh();
    if (wasCreated) Guard([this] { OnDestroy(); });
}

}  // namespace pomari
