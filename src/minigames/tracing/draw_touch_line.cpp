/*
 * Grows the child's line through the path's nodes while the finger drags, and takes it back after
 * an early release. `m_Count` is both the number of reached nodes and the index of the next one.
 */
#include "minigames/tracing/draw_touch_line.h"

#include "engine/input/pointer.h"
#include "minigames/tracing/game_controller.h"
#include "toolkit/touch_util.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<DrawTouchLine, SceneScript> kRegistration("DrawTouchLine");

}  // namespace

void DrawTouchLine::Describe(Type<DrawTouchLine>& type) {
    type.Field("m_TweenPath", &DrawTouchLine::m_TweenPath).Field("m_RectSize", &DrawTouchLine::m_RectSize);
}

void DrawTouchLine::Init() {
    UseMaterial("Materials/DrawLine");
    m_IsTouchEnabled = true;
    m_Count = 0;
}

void DrawTouchLine::FollowPointer() {
    if (!m_IsTouchEnabled) return;
    GameController& game = *GameController::_instance;
    // Checked before the release, so a finger lifted right after the last node still completes the
    // stroke. Clearing the flag makes the report happen once.
    if (m_Count == m_TweenPath->nodes.size()) {
        m_IsTouchEnabled = false;
        game.DrawReadyLine(false, Vec3(0));
    } else if (pointer::IsHeld() && game.IsTouchEnabled) {
        GrowToward(toolkit::TouchUtil::GetCurrentPlatformClickPosition());
    } else if (pointer::WasReleased()) {
        StartRoutine(Shrink());
    }
}

void DrawTouchLine::GrowToward(Vec2 finger) {
    const Rect reach{finger - m_RectSize / 2.0f, finger + m_RectSize / 2.0f};
    const std::vector<Vec3>& nodes = m_TweenPath->nodes;
    // A fast drag can take several nodes in a frame, but the first one out of reach stops it. With
    // a width of 1 and the finger at x = 2, nodes at 1.6 and 2.4 are taken and one at 2.6 waits.
    while (m_Count < nodes.size() && reach.Contains(nodes[m_Count])) {
        // `Shrink` leaves one point while the count is 0; this removes it before the first node is
        // added again.
        Points().resize(m_Count);
        Points().push_back(nodes[m_Count++]);
    }
}

Routine DrawTouchLine::Shrink() {
    // Keeps `FollowPointer` from growing the line or starting a second routine meanwhile. Four
    // points become three, two and one, a frame apart.
    m_IsTouchEnabled = false;
    while (m_Count > 1) {
        Points().resize(--m_Count);
        co_await NextFrame();
    }
    m_Count = 0;
    m_IsTouchEnabled = true;
}

}  // namespace pomari::minigames::tracing
