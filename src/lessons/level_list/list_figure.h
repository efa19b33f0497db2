#pragma once

#include "engine/scene/scene_object.h"
#include "engine/skeleton/armature_factory.h"

namespace pomari::lessons {

/// Builds the armature of a built-in skeleton folder below `parent`, playing its animation "1".
inline Handle<Armature> BuildListFigure(const std::string& folder, const std::string& armature, SceneObject& parent,
                                        int playCount) {
    ArmatureFactory& factory = ArmatureFactory::Shared();
    const std::string data = factory.LoadSkeleton(folder + "/skeleton");
    const Handle<Armature> figure = factory.Build(armature, data, factory.LoadAtlas(folder + "/texture"));
    figure->sortingOrder = 1;
    figure->Play("1", playCount);
    figure->Owner().SetParent(parent);
    return figure;
}

}  // namespace pomari::lessons
