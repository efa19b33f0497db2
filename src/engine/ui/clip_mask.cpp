/*
 * Intersects the clip area with the object's rectangle on the screen, so a mask inside another can
 * only narrow it.
 */
#include "engine/ui/clip_mask.h"

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<ClipMask, Visual> kRegistration("ClipMask");

}  // namespace

void ClipMask::Arrange(DrawState& state) const {
    state.clip = state.clip.Intersection(Apply(state.toScreen, Owner().LocalRect()));
}

}  // namespace pomari
