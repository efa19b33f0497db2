/*
 * Copies nodes of `m_Path` into the line's points, and each call replaces what was drawn before.
 * `GameController` calls `DrawStart` when a stroke begins and `DrawEnd` when it is complete.
 */
#include "minigames/tracing/draw_ready_line.h"

#include <algorithm>

#include "engine/core/log.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<DrawReadyLine, SceneScript> kRegistration("DrawReadyLine");

}  // namespace

void DrawReadyLine::Describe(Type<DrawReadyLine>& type) { type.Field("m_Path", &DrawReadyLine::m_Path); }

void DrawReadyLine::OnCreate() {
    if (!m_Path) return log::Warning("The ready line {} has no path", Owner().Path());
    UseMaterial("Materials/DrawLine");
}

void DrawReadyLine::DrawStart() {
    if (!m_Path) return;
    const std::vector<Vec3>& nodes = m_Path->nodes;
    // The minimum keeps the copy inside a short path: one node gives one point, none gives an
    // empty line.
    Points().assign(nodes.begin(), nodes.begin() + std::min<ptrdiff_t>(2, std::ssize(nodes)));
}

void DrawReadyLine::DrawEnd() {
    if (m_Path) Points() = m_Path->nodes;
}

}  // namespace pomari::minigames::tracing
