#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace pomari {

/// Base of the app's own components, with short ways to the script's object.
class SceneScript : public Component {
public:
    template <class T>
    Handle<T> Get() const {
        return Owner().Get<T>();
    }
    Handle<SceneObject> Child(std::string_view path) const { return Owner().Child(path); }
};

}  // namespace pomari
