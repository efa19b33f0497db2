#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::minigames {

/// Lets the child drag an object and drop it on a `MoveTargetObject`. A correct drop glides onto the target, any other
/// back to where it came from. The hooks, which a level's scripts set, decide the rest.
class MoveTargetTouch : public SceneScript {
public:
    using Item = Handle<SceneObject>;
    /// Gets the dragged object and the target.
    template <class R>
    using DropHook = Callback<R(Item, Item)>;

    static void Describe(Type<MoveTargetTouch>& type);

    void ModifyMessengerName(const std::string& name);

    /// Drags a copy, which is destroyed when it has moved back.
    bool IsCopy = false;
    /// Judges a drop as soon as a target is touched or left; a release always moves back.
    bool AutoMoveToTarget = false;
    /// A correct drop goes to the pointer instead of the target.
    bool IsMoveToTouchPosition = false;
    std::string MessengerName;
    float MoveObjectZ = 0;
    /// Durations in seconds. One that is 0 at the start becomes half a second.
    float MoveSpeed = 0;
    float MoveOriginSpeed = 0;
    float RotateSpeed = 0;
    float ScaleSpeed = 0;

    /// Without it nothing is dragged.
    Callback<bool(Item)> Condition;
    Callback<void(Item)> MouseDownCallback;
    Callback<void(Item)> MouseUpCallback;
    /// Without it every drop goes back.
    DropHook<bool> CheckCorrect;
    Callback<void(Item, Vec3)> MoveObjectInject;
    DropHook<Vec3> MoveTargetPosition;
    DropHook<Vec3> RotationTargetVector;
    DropHook<Item> RotationTargetObject;
    DropHook<Vec3> ScaleTargetVector;
    DropHook<Item> ScaleTargetObject;
    DropHook<void> MoveTargetCallback;
    DropHook<void> MoveTargetCompleteCallback;
    Callback<void(Item)> MoveOriginCompleteCallback;
    Callback<Vec3(Item, Vec3)> MoveOriginInject;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTweenComplete(const std::string& text);

    void PickUp();
    void CollisionTarget(bool leave, Item touch, Item target);
    void CheckInTarget();
    void MoveToTarget();
    void MoveOrigin();
    void LetGo();

    Item touchObject;
    /// The targets that it touches, the latest last.
    std::vector<Item> touchedTargets;
    Item targetObject;
    Vec3 originPosition{0};
    Vec3 offset{0};
    bool isMoveing = false;
};

}  // namespace pomari::minigames
