#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::minigames::tracing {

/// The markers that number the strokes: the sprites on and below its object, which start at scale 0.
class TipsIndex : public SceneScript {
public:
    /// Pops in the next marker, if one is left.
    void ShowIndex();

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Handle<SceneObject>> m_TipsIndexs;
    size_t m_CurrentIndex = 0;
    Handle<SceneObject> m_CurrentTips;  ///< While it pops in.
};

}  // namespace pomari::minigames::tracing
