/*
 * Keeps a list of the enabled listeners and calls them around each drawing of the screen. Calls
 * about a camera reach just the listeners on the main camera's object, while the others go to the
 * whole list. After drawing, the objects whose renderers were drawn are gathered into a set, and a
 * listener hears of entering or leaving when its object's place in that set has changed.
 */
#include "engine/render/view_listener.h"

#include <unordered_set>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

std::vector<Handle<ViewListener>> listeners;

/// Over a copy, since a listener may enable or disable others.
template <class Call>
void Notify(Call call) {
    for (const Handle<ViewListener> listener : std::vector(listeners)) {
        // Checked at each turn, because an earlier callback may have destroyed or disabled this
        // listener.
        if (listener && listener->IsLive()) Guard([&] { call(*listener); });
    }
}

/// The listeners on the object of the camera that draws.
template <class Call>
void NotifyCamera(Call call) {
    if (listeners.empty()) return;
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    Notify([&](ViewListener& listener) {
        if (&listener.Owner() == &camera->Owner()) call(listener);
    });
}

}  // namespace

void ViewListener::BeforeGathering() {
    NotifyCamera([](ViewListener& listener) { listener.OnBeforeCulling(); });
}

void ViewListener::BeforeDrawing() {
    NotifyCamera([](ViewListener& listener) { listener.OnBeforeDrawing(); });
}

void ViewListener::AfterDrawing(const DrawList& drawn) {
    if (listeners.empty()) return;
    std::unordered_set<const SceneObject*> seen;
    for (const DrawList::Item& item : drawn.Items()) {
        // Other visuals, which are not renderers, do not make their object count as seen.
        if (dynamic_cast<const Renderer*>(item.visual)) seen.insert(&item.visual->Owner());
    }
    Notify([&](ViewListener& listener) {
        const bool isSeen = seen.contains(&listener.Owner());
        // The new state is stored before the callback runs, so one that fails is not repeated in
        // the next drawing.
        if (std::exchange(listener.isInView, isSeen) != isSeen)
            isSeen ? listener.OnEnterView() : listener.OnLeaveView();
    });
    Notify([](ViewListener& listener) { listener.OnDrawPass(); });
    NotifyCamera([](ViewListener& listener) { listener.OnAfterDrawing(); });
}

void ViewListener::OnEnable() {
    // A listener that is enabled again while its object is in view hears OnEnterView once more.
    isInView = false;
    listeners.emplace_back(this);
}

void ViewListener::OnDisable() { std::erase(listeners, Handle<ViewListener>(this)); }

}  // namespace pomari
