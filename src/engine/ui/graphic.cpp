/*
 * Supplies the rectangle test behind `TakesPress`, which a subclass can replace by overriding
 * `Covers` to accept another shape.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Graphic, Renderer> kRegistration("Graphic");

}  // namespace

void Graphic::Describe(Type<Graphic>& type) { type.Field("takesPresses", &Graphic::takesPresses); }

bool Graphic::Covers(Vec2 local) const { return Owner().LocalRect().Contains(local); }

}  // namespace pomari
