#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/scene_script.h"
#include "toolkit/cooldown.h"

namespace pomari::toolkit {

/// What a polled button offers to the events that a scene binds.
class IButtonCoreAPI {
public:
    virtual void SetObjectActiveTrue(Handle<SceneObject> obj) = 0;
    virtual void SetObjectActiveFalse(Handle<SceneObject> obj) = 0;

protected:
    ~IButtonCoreAPI() = default;
};

/// A button that fires as soon as a press lands on its object's 2D collider, and then rests for a while.
class PolledButton : public SceneScript, public IButtonCoreAPI {
public:
    static constexpr int kButtonLayer = 5;

    static void Describe(Type<PolledButton>& type);

    Handle<SceneObject> obj;  ///< The object that counts as this button; its own unless set.
    bool Interactable = true;
    pomari::Event<> Event;
    float delay_Invoke;

    void ChangeDelayTime(float time) { delay_Invoke = time; }
    void addOnClickEventListener(Action action) { Event.Add(std::move(action)); }
    void SetObjectActiveTrue(Handle<SceneObject> object) final { object->SetActive(true); }
    void SetObjectActiveFalse(Handle<SceneObject> object) final { object->SetActive(false); }

protected:
    PolledButton(float delay, LayerMask mask) : delay_Invoke(delay), RayCastCheckLayer(mask) {}

    void OnStart() override;

    int obj_layer = kButtonLayer;
    LayerMask RayCastCheckLayer;

private:
    void OnFrame() override;

    Cooldown delay;
};

inline namespace RayerCastButton {

/// A polled button whose layer and mask the scene chooses. Until it has a mask it sees nothing.
class RayerButton : public PolledButton {
public:
    static void Describe(Type<RayerButton>& type);

    RayerButton() : PolledButton(0, 0) {}

    using PolledButton::obj_layer;
    using PolledButton::RayCastCheckLayer;
};

}  // namespace RayerCastButton

inline namespace implementButtonCilck {

/// A polled button on the button layer, which sees no other layer.
class ButtonCore : public PolledButton {
public:
    static constexpr float kDefaultDelay = 2;

    ButtonCore() : PolledButton(kDefaultDelay, 1 << kButtonLayer) {}

private:
    void OnStart() override;
};

}  // namespace implementButtonCilck
}  // namespace pomari::toolkit
