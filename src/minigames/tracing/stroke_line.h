#pragma once

#include "engine/render/line_renderer.h"
#include "engine/scene/scene_script.h"
#include "toolkit/tween_path.h"

namespace pomari::minigames::tracing {

/// What the four kinds of line share: the line renderer on their object, and drawing a smoothed stroke bit by bit.
class StrokeLine : public SceneScript {
protected:
    /// Points a frame, for strokes of up to 4, 9, 14 and 17 nodes, and for longer ones.
    using Speeds = std::array<int, 5>;

    void UseMaterial(const std::string& path);
    std::vector<Vec3>& Points() const { return m_LineRenderer->points; }

    /// Empties the line, and makes ready to draw the smoothed path.
    void BeginPath(const toolkit::TweenPath& path, const Speeds& speeds);
    /// Adds one frame's points, and gives the way from the first to the last of them.
    Vec3 DrawMore();
    bool IsDrawn() const { return Points().size() >= m_DrawPath.size(); }

    std::vector<Vec3> m_DrawPath;

private:
    Handle<LineRenderer> m_LineRenderer;
    int m_DrawSpeed = 1;
};

}  // namespace pomari::minigames::tracing
