#pragma once

#include "engine/scene/scene_object.h"

namespace pomari {

/// Copies an object, with its children and the declared fields of their components, and puts the copy beside it.
/// A field that points to an object or component of the original points to its twin.
SceneObject& Clone(SceneObject& original);

}  // namespace pomari
