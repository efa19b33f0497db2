#pragma once

#include "engine/core/singleton.h"

namespace pomari::minigames::tracing {

/// Leads from one tracing scene to the next, and from the last back into the pinyin lesson.
class ScenesController : public Singleton<ScenesController> {
public:
    static ScenesController& GetInstance() { return getInstance(); }

    void ChangeScene() const;

private:
    /// The number in the open scene's name. Throws when there is none.
    static int GetSceneLevel();
};

}  // namespace pomari::minigames::tracing
