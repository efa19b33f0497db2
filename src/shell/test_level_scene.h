#pragma once

#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"

namespace pomari::shell {

/// A developer's check that a round picture can be fetched and that built-in skeletons can be shown.
class TestLevelScene : public SceneScript {
public:
    static void Describe(Type<TestLevelScene>& type);

    static inline Handle<Armature> armatureEnglish;
    static inline Handle<Armature> armatureSpell;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LoadEnglish();
    Routine LoadSpell();
    Handle<Armature> ShowWorld(const std::string& folder, const std::string& armatureName, Vec3 position) const;

    Handle<SceneObject> autoImageObject;
    Handle<SceneObject> animatorObject;
};

}  // namespace pomari::shell
