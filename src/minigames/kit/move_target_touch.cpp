/*
 * Runs a drag from press to drop. `OnFrame` picks an object up, keeps it under the pointer and
 * handles the release, while drop messages keep the list of touched targets current through
 * `CollisionTarget`. `CheckInTarget` then chooses between a glide to the target and one back. Both
 * glides set `isMoveing`, which blocks input and messages until `OnTweenComplete` ends the drag
 * and calls the completion hook.
 */
#include "minigames/kit/move_target_touch.h"

#include "engine/input/pointer.h"
#include "engine/physics/queries.h"
#include "engine/scene/clone.h"
#include "minigames/kit/move_target_object.h"
#include "toolkit/touch_util.h"
#include "toolkit/tween_util.h"

namespace pomari::minigames {
namespace {

using toolkit::TouchUtil;
using toolkit::TweenUtil;

const Registration<MoveTargetTouch, SceneScript> kRegistration("MoveTargetTouch");

constexpr float kDefaultSeconds = 0.5f;
constexpr const char* kMovedToTarget = "MoveTarget";
constexpr const char* kMovedBack = "MoveOrigin";

}  // namespace

void MoveTargetTouch::Describe(Type<MoveTargetTouch>& type) {
    type.Field("IsCopy", &MoveTargetTouch::IsCopy)
        .Field("AutoMoveToTarget", &MoveTargetTouch::AutoMoveToTarget)
        .Field("IsMoveToTouchPosition", &MoveTargetTouch::IsMoveToTouchPosition)
        .Field("MessengerName", &MoveTargetTouch::MessengerName)
        .Field("MoveObjectZ", &MoveTargetTouch::MoveObjectZ)
        .Field("MoveSpeed", &MoveTargetTouch::MoveSpeed)
        .Field("MoveOriginSpeed", &MoveTargetTouch::MoveOriginSpeed)
        .Field("RotateSpeed", &MoveTargetTouch::RotateSpeed)
        .Field("ScaleSpeed", &MoveTargetTouch::ScaleSpeed)
        .Field("Condition", &MoveTargetTouch::Condition)
        .Field("MouseDownCallback", &MoveTargetTouch::MouseDownCallback)
        .Field("MouseUpCallback", &MoveTargetTouch::MouseUpCallback)
        .Field("CheckCorrect", &MoveTargetTouch::CheckCorrect)
        .Field("MoveObjectInject", &MoveTargetTouch::MoveObjectInject)
        .Field("MoveTargetPosition", &MoveTargetTouch::MoveTargetPosition)
        .Field("RotationTargetVector", &MoveTargetTouch::RotationTargetVector)
        .Field("RotationTargetObject", &MoveTargetTouch::RotationTargetObject)
        .Field("ScaleTargetVector", &MoveTargetTouch::ScaleTargetVector)
        .Field("ScaleTargetObject", &MoveTargetTouch::ScaleTargetObject)
        .Field("MoveTargetCallback", &MoveTargetTouch::MoveTargetCallback)
        .Field("MoveTargetCompleteCallback", &MoveTargetTouch::MoveTargetCompleteCallback)
        .Field("MoveOriginCompleteCallback", &MoveTargetTouch::MoveOriginCompleteCallback)
        .Field("MoveOriginInject", &MoveTargetTouch::MoveOriginInject)
        .Method("ModifyMessengerName", &MoveTargetTouch::ModifyMessengerName, {"name"})
        .Method("OnTweenComplete", &MoveTargetTouch::OnTweenComplete, {"text"});
}

void MoveTargetTouch::OnStart() {
    for (float* seconds : {&MoveSpeed, &MoveOriginSpeed, &RotateSpeed, &ScaleSpeed}) {
        if (*seconds == 0) *seconds = kDefaultSeconds;
    }
    ModifyMessengerName(MessengerName.empty() ? kDefaultDropMessage : MessengerName);
}

void MoveTargetTouch::ModifyMessengerName(const std::string& name) {
    // Removal needs the old name, so it comes before the assignment. In the other order the
    // listener would stay registered under the old name.
    DropMessenger::RemoveListener(MessengerName, {this, &MoveTargetTouch::CollisionTarget});
    MessengerName = name;
    DropMessenger::AddListener(MessengerName, {this, &MoveTargetTouch::CollisionTarget});
}

void MoveTargetTouch::OnFrame() {
    // An object that a script destroys on its way never completes its move.
    if (!touchObject) LetGo();
    // During a glide the pointer is ignored, so no second object can be picked up and the tween
    // alone sets the position.
    if (isMoveing) return;

    if (pointer::WasPressed() && !touchObject) {
        PickUp();
    } else if (touchObject && !pointer::IsHeld()) {
        // With `AutoMoveToTarget` the contacts have judged the drop already, so an object that is
        // still held at the release has no correct target.
        AutoMoveToTarget ? MoveOrigin() : CheckInTarget();
        MouseUpCallback(touchObject);
    }
    // An object picked up in this frame passes and follows the pointer at once. One that was just
    // released is gliding and must not be pulled back to the pointer.
    if (!touchObject || isMoveing) return;
    const Vec3 position(Vec2(TouchUtil::GetCurrentPlatformClickPosition() + offset), MoveObjectZ);
    touchObject->SetPosition(position);
    MoveObjectInject(touchObject, position);
}

void MoveTargetTouch::PickUp() {
    const Item pressed = physics::ObjectAt(TouchUtil::GetCurrentPlatformClickPosition());
    if (!pressed || !Condition(pressed)) return;
    // Taken from the pressed object even when a copy is dragged, so the copy returns to where its
    // original stood.
    originPosition = pressed->Position();
    // Keeps the grabbed spot under the pointer. An object at x = 3 pressed at x = 2.5 gives an
    // offset of 0.5, so a pointer at x = 4 puts it at 4.5 and the object doesn't jump when it is
    // picked up.
    offset = originPosition - TouchUtil::GetCurrentPlatformClickPosition();
    touchObject = IsCopy ? Clone(*pressed) : *pressed;
    if (IsCopy) touchObject->SetRotation(Vec3(0));
    MouseDownCallback(touchObject);
}

void MoveTargetTouch::CollisionTarget(bool leave, Item touch, Item target) {
    // Other draggers may share the message name, so contacts of objects not held here are ignored,
    // as are those that a glide causes.
    if (isMoveing || touch != touchObject) return;
    // Leaving one target must not forget its neighbour, which the object has reached already.
    std::erase(touchedTargets, target);
    // Since the target was erased first, a repeated entry moves it to the end instead of listing
    // it twice. Touching A, then B, then leaving A leaves just B.
    if (!leave) touchedTargets.push_back(target);
    if (AutoMoveToTarget) CheckInTarget();
}

void MoveTargetTouch::CheckInTarget() {
    // Removes handles that have become empty during the drag, so that `back()` can't yield one.
    std::erase(touchedTargets, Item());
    targetObject = touchedTargets.empty() ? nullptr : touchedTargets.back();
    // The latest target alone is judged: if the hook rejects it, the object goes back even when it
    // touches another one. Without a target the hook isn't called.
    targetObject&& CheckCorrect(touchObject, targetObject) ? MoveToTarget() : MoveOrigin();
}

void MoveTargetTouch::MoveToTarget() {
    // The pointer position takes precedence over the `MoveTargetPosition` hook, and the hook over
    // the target's own position. The pointer version keeps the object's current z.
    Vec3 destination = targetObject->Position();
    if (IsMoveToTouchPosition) {
        destination = Vec3(Vec2(TouchUtil::GetCurrentPlatformClickPosition()), touchObject->Position().z);
    } else if (MoveTargetPosition) {
        destination = MoveTargetPosition(touchObject, targetObject);
    }
    // Set before the tween and the hooks, so that contacts reported from here on can't judge the
    // drop a second time.
    isMoveing = true;
    TweenUtil::MoveTo(touchObject, Owner(), destination, MoveSpeed, 0, kMovedToTarget);

    // Lets a hook name another object to rotate or scale; without the hook it is the dragged one.
    const auto chosenBy = [this](const DropHook<Item>& hook) {
        return hook ? hook(touchObject, targetObject) : touchObject;
    };
    // Rotation and scale have their own durations and carry no label. The end of the move alone
    // ends the drag, so a longer rotation may still be running then.
    if (RotationTargetVector) {
        TweenUtil::RotateTo(chosenBy(RotationTargetObject), Owner(), RotationTargetVector(touchObject, targetObject),
                            RotateSpeed);
    }
    if (ScaleTargetVector) {
        TweenUtil::ScaleTo(chosenBy(ScaleTargetObject), Owner(), ScaleTargetVector(touchObject, targetObject),
                           ScaleSpeed);
    }
    MoveTargetCallback(touchObject, targetObject);
}

void MoveTargetTouch::MoveOrigin() {
    // Only x and y come from the origin. An object from (3, 2, 5) that is dragged at z = 0 glides
    // to (3, 2, 0), unless `MoveOriginInject` returns another destination.
    Vec3 destination(Vec2(originPosition), touchObject->Position().z);
    if (MoveOriginInject) destination = MoveOriginInject(touchObject, destination);
    isMoveing = true;
    TweenUtil::MoveTo(touchObject, Owner(), destination, MoveOriginSpeed, 0, kMovedBack);
}

void MoveTargetTouch::OnTweenComplete(const std::string& text) {
    // The labels given to the two move tweens arrive here as `text`. Any other text must not end
    // the drag.
    if (text != kMovedBack && text != kMovedToTarget) return;
    // Let go first, so that a hook that throws cannot leave the object held for ever.
    const Item held = touchObject;
    LetGo();
    if (text == kMovedToTarget) return MoveTargetCompleteCallback(held, targetObject);
    if (IsCopy && held) held->Destroy();
    MoveOriginCompleteCallback(held);
}

// Resets the state of one drag but keeps `targetObject`, which `OnTweenComplete` still passes to
// its hook afterwards. `OnFrame` calls this in every frame without a held object, so it has to
// stay cheap and repeatable.
void MoveTargetTouch::LetGo() {
    touchObject = nullptr;
    touchedTargets.clear();
    isMoveing = false;
}

}  // namespace pomari::minigames
