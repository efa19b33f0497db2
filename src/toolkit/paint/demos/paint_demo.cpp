/*
 * Turns the pointer's state into Press, Hold and Release, in that order within a frame. A demo
 * that overrides OnFrame has to call this one to keep receiving them.
 */
#include "toolkit/paint/demos/paint_demo.h"

#include "engine/input/pointer.h"
#include "engine/scene/scene.h"

namespace pomari::toolkit {
namespace {

const Registration<PaintDemo, SceneScript> kRegistration("PaintDemo");

}  // namespace

void PaintDemo::Describe(Type<PaintDemo>& type) {
    type.Method("ClickBack", [](PaintDemo&) { Scene::Load("SchoolScene"); });
}

void PaintDemo::OnFrame() {
    if (pointer::WasPressed()) Press(pointer::Position());
    if (pointer::IsHeld()) Hold(pointer::Position());
    if (pointer::WasReleased()) Release();
}

}  // namespace pomari::toolkit
