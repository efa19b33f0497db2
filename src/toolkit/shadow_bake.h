#pragma once

#include <array>

#include "engine/render/spot_light.h"
#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

enum class ShadowBakeLigthType { circle, oval, rectangle, rectangle2 };
constexpr auto EnumNames(ShadowBakeLigthType) { return std::array{"circle", "oval", "rectangle", "rectangle2"}; }

/// Points a child at one object, by putting it in a spot light and dimming the rest of the scene.
class ShadowBake : public SceneScript {
public:
    static void Describe(Type<ShadowBake>& type);
    /// Brings in the built-in highlighter, which becomes `_instance`.
    static ShadowBake& Create();

    /// Dims all but the target, its direct children, and what lies on layer 2. The children take the target's layer.
    Handle<SpotLight> SpotWhat(Handle<SceneObject> target, ShadowBakeLigthType ligthType, float angle, float range);
    void ReBake();
    /// Also destroys the highlighter.
    void NotUseAndCollect();

    /// The one created last, until any is destroyed.
    static inline Handle<ShadowBake> _instance;

private:
    void OnCreate() override { _instance = this; }
    void OnDestroy() override { _instance = nullptr; }

    Handle<SpotLight> _light;
    std::vector<std::shared_ptr<Texture>> cookie;
};

/// Puts a round spot light on its target as soon as it is active.
class SpotLeadUtil : public SceneScript {
public:
    static void Describe(Type<SpotLeadUtil>& type);

private:
    void OnStart() override;

    Handle<SceneObject> _target;
};

}  // namespace pomari::toolkit
