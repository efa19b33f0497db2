/*
 * Reveals a smoothed path by copying its points into the line renderer, some each frame.
 * `UseMaterial` comes first, as it fetches the renderer; then `BeginPath`, and `DrawMore` until
 * `IsDrawn`.
 */
#include "minigames/tracing/stroke_line.h"

#include <algorithm>

#include "engine/assets/asset_source.h"
#include "engine/render/material.h"
#include "engine/tween/spline.h"

namespace pomari::minigames::tracing {
namespace {

constexpr std::array kNodeLimits{4, 9, 14, 17};

}  // namespace

void StrokeLine::UseMaterial(const std::string& path) {
    m_LineRenderer = Get<LineRenderer>();
    m_LineRenderer->material = resources::Load<Material>(path);
}

void StrokeLine::BeginPath(const toolkit::TweenPath& path, const Speeds& speeds) {
    // Finds the first limit not below the node count: 4 nodes give index 0, 5 give 1, and 18 give
    // 4.
    m_DrawSpeed = speeds[std::ranges::lower_bound(kNodeLimits, path.nodeCount) - kNodeLimits.begin()];
    m_DrawPath = Spline(path.nodes).Smoothed();
    Points().clear();
}

Vec3 StrokeLine::DrawMore() {
    const size_t first = Points().size();
    for (int i = 0; i < m_DrawSpeed && !IsDrawn(); ++i) Points().push_back(m_DrawPath[Points().size()]);
    return Points().back() - Points().at(first);
}

}  // namespace pomari::minigames::tracing
