/*
 * Gathers the scene's visuals in one walk of the tree, sorts them from back to front and sends
 * them to a batch. The DrawState goes down the recursion by value, so what a parent sets reaches
 * its children but not its siblings. DrawScene keeps one order of steps for the window and for a
 * capture, with the listeners told between them.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/render/view_listener.h"
#include "engine/scene/scene_object.h"

namespace pomari {

DrawList::DrawList(bool decorated) : decorated(decorated) {
    const DrawState world{.toScreen = Camera::MainView(), .clip = {Vec2(0), screen::Size()}};
    for (const auto& object : SceneObject::TopLevel()) Collect(*object, world);
    // Ties keep the order of the hierarchy, which the sort must therefore not disturb. The depth
    // is negated to put larger ones first: depths 9 and 4 give the keys -9 and -4, so 9 is drawn
    // before 4.
    std::ranges::stable_sort(
        items, {}, [](const Item& item) { return std::tuple(item.state.isOverlay, item.order, -item.state.depth); });
}

void DrawList::Collect(const SceneObject& object, DrawState state) {
    // Returning here leaves out the children too, so an inactive object hides its whole subtree.
    if (!object.IsActive() || object.IsDoomed()) return;
    state.toScreen *= object.LocalMatrix();
    if (!state.canvasOrder) state.depth = state.toScreen[3].z;

    const size_t first = items.size();
    for (const auto& component : object.OwnedComponents()) {
        auto* visual = dynamic_cast<Visual*>(component.get());
        if (!visual || !visual->IsLive()) continue;
        visual->Arrange(state);
        if (decorated) visual->Decorate(state);
        items.push_back({visual});
    }
    // The state is stored only after the loop above has ended, so that visuals of one object share
    // its final state, whichever component changed it.
    for (size_t i = first; i < items.size(); ++i) {
        items[i].state = state;
        items[i].order = state.canvasOrder.value_or(items[i].visual->SortingOrder());
    }
    for (const auto& child : object.OwnedChildren()) Collect(*child, state);
}

void DrawList::Draw(DrawBatch& batch) const {
    batch.Clear(Camera::Main() ? Camera::Main()->background.WithAlpha(1) : kBlack);
    for (const Item& item : items) {
        batch.SetClip(item.state.clip);
        DrawContext context(batch, item.state);
        Guard([&] { item.visual->Draw(context); });
    }
    // CaptureScreen reads its picture while the batch is still alive, so the last run cannot wait
    // for the destructor.
    batch.Flush();
}

namespace {

/// Tells those who listen what the camera draws, and when.
void DrawScene(DrawBatch& batch) {
    ViewListener::BeforeGathering();
    const DrawList drawn = DrawList::ForDrawing();
    ViewListener::BeforeDrawing();
    drawn.Draw(batch);
    ViewListener::AfterDrawing(drawn);
}

}  // namespace

void DrawScreen() {
    DrawBatch batch(nullptr);
    DrawScene(batch);
}

Bitmap CaptureScreen() {
    RenderTexture picture(screen::Width(), screen::Height());
    DrawBatch batch(&picture);
    DrawScene(batch);
    return picture.Pixels();
}

}  // namespace pomari
