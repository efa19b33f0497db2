#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::minigames::ClickCard {

/// Builds the configured card armature in an object.
class BindSkeleton : public SceneScript {
public:
    static void Describe(Type<BindSkeleton>& type);

private:
    void OnCreate() override;

    Handle<SceneObject> anim;
    int animation_name = 1;
    int sortLayer = 0;
    bool dispose_on_awake = false;
};

}  // namespace pomari::minigames::ClickCard
