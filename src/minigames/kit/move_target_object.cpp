/*
 * Filters physics contacts and broadcasts the remaining ones as drop messages, which
 * `MoveTargetTouch` listens for under the same name.
 */
#include "minigames/kit/move_target_object.h"

#include "engine/physics/collider.h"

namespace pomari::minigames {
namespace {

const Registration<MoveTargetObject, SceneScript> kRegistration("MoveTargetObject");

}  // namespace

void MoveTargetObject::Describe(Type<MoveTargetObject>& type) {
    type.Field("messengerName", &MoveTargetObject::messengerName).Field("triggerName", &MoveTargetObject::triggerName);
}

void MoveTargetObject::OnStart() {
    // The same default as in `MoveTargetTouch`, so both sides meet when neither has a name set.
    if (messengerName.empty()) messengerName = kDefaultDropMessage;
}

void MoveTargetObject::OnContact(const Contact& contact) {
    SceneObject& other = contact.other.Owner();
    // `Stay` would repeat the message during a touch. An empty `triggerName` lets every name
    // through.
    if (!contact.is2D || !contact.isTrigger || contact.phase == Contact::Phase::Stay ||
        !other.name.starts_with(triggerName))
        return;
    DropMessenger::Broadcast(messengerName, contact.phase == Contact::Phase::Exit, other, Owner());
}

}  // namespace pomari::minigames
