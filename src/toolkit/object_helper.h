#pragma once

#include "engine/core/handle.h"

namespace pomari::toolkit {

/// Destruction for code that may not be on the main thread.
class ObjectHelper {
public:
    /// Has the main thread destroy a scene object or a component, if it is still there by then.
    static void DesotryObject(Handle<Object> obj);
};

}  // namespace pomari::toolkit
