/*
 * Fits a root canvas to the screen and maps what is in it to pixels. `Fit` sets the size, position
 * and scale of the canvas object, `Arrange` hands the matrix and sorting order to drawing, and
 * `ToScreen` finds the same mapping for a single object.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Canvas, Visual> kRegistration("Canvas");

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("mode", &Canvas::mode).Field("sortingOrder", &Canvas::sortingOrder);
}

Matrix Canvas::ToScreen(const SceneObject& object) {
    // Climbs to the outermost canvas, because the mode of a nested one has no effect on the
    // mapping.
    Handle<Canvas> root = object.GetAbove<Canvas>();
    while (root && root->IsNested()) root = root->Owner().Parent()->GetAbove<Canvas>();
    return root && root->mode == Mode::Overlay ? object.WorldMatrix() : Camera::MainView() * object.WorldMatrix();
}

Vec2 Canvas::ScreenToLocal(const SceneObject& object, Vec2 point) { return Apply(Inverse(ToScreen(object)), point); }

float Canvas::ScaleFactor() const { return scaleFactor > 0 ? scaleFactor : screen::DesignScale(); }

void Canvas::SetScaleFactor(float value) {
    scaleFactor = value;
    Fit();
}

void Canvas::Arrange(DrawState& state) const {
    // Once an order is set, a canvas changes only the order and keeps the matrix it was given.
    if (!state.canvasOrder && mode == Mode::Overlay) {
        state.toScreen = Owner().WorldMatrix();
        state.isOverlay = true;
    }
    state.canvasOrder = sortingOrder;
}

bool Canvas::IsNested() const { return Owner().Parent() && Owner().Parent()->GetAbove<Canvas>(); }

void Canvas::Fit() {
    if (mode == Mode::World || IsNested()) return;
    const Matrix fromScreen = mode == Mode::Overlay ? Matrix(1) : Inverse(Camera::MainView());
    SceneObject& object = Owner();
    // A screen 1440 pixels high at a factor of 2 makes the canvas 720 units high.
    object.Layout() = {.sizeDelta = screen::Size() / ScaleFactor()};
    object.SetPosition({Apply(fromScreen, screen::Size() / 2.0f), object.Position().z});
    const Vec3 parentScale = object.Parent() ? object.Parent()->WorldScale() : Vec3(1);
    // Dividing by the parent's scale cancels it: an overlay with a factor of 2 under a parent
    // scaled by 4 gets 0.5.
    object.SetLocalScale(Vec3(fromScreen[0].x * ScaleFactor()) / parentScale);
}

}  // namespace pomari
