#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/scene_script.h"
#include "loading/messenger.h"

namespace pomari::minigames {

/// The drop message: whether the contact ends, the dragged object, and the target.
using DropMessenger = loading::Messenger<bool, Handle<SceneObject>, Handle<SceneObject>>;
constexpr const char* kDefaultDropMessage = "CollisionTarget";

/// A drop target. It tells the bus when another 2D trigger begins or ends touching it.
class MoveTargetObject : public SceneScript, public ContactListener {
public:
    static void Describe(Type<MoveTargetObject>& type);

    std::string messengerName;
    /// Only objects whose name begins with this are reported.
    std::string triggerName;

private:
    void OnStart() override;
    void OnContact(const Contact& contact) override;
};

}  // namespace pomari::minigames
