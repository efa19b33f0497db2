/*
 * Defers destruction to the main thread. The handle is resolved only there, so an object that has
 * gone meanwhile is skipped.
 */
#include "toolkit/object_helper.h"

#include "engine/core/dispatcher.h"
#include "engine/scene/scene_object.h"

namespace pomari::toolkit {

void ObjectHelper::DesotryObject(Handle<Object> obj) {
    dispatcher::QueueOnMainThread([obj] {
        if (const auto object = obj.As<SceneObject>()) object->Destroy();
        if (const auto component = obj.As<Component>()) component->Destroy();
    });
}

}  // namespace pomari::toolkit
