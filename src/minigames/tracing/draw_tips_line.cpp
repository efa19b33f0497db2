/*
 * Draws the hint of a stroke over several frames: a start dot, a short pause, then a growing line
 * with an arrow head on its newest point. When the line is whole, it hands the stroke's first
 * point to `GameController`, which begins the stroke there.
 */
#include "minigames/tracing/draw_tips_line.h"

#include <cmath>

#include "engine/scene/template.h"
#include "minigames/tracing/game_controller.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<DrawTipsLine, SceneScript> kRegistration("DrawTipsLine");

constexpr std::array kSpeeds{4, 6, 8, 10, 12};
constexpr float kDotSeconds = 0.5f;

}  // namespace

void DrawTipsLine::Describe(Type<DrawTipsLine>& type) { type.Field("m_DotSize", &DrawTipsLine::m_DotSize); }

void DrawTipsLine::StartDrawLine(Handle<toolkit::TweenPath> tipsPath) {
    TipsPath = tipsPath;
    BeginPath(*TipsPath, kSpeeds);
    StartRoutine(DrawLine());
}

Routine DrawTipsLine::DrawLine() {
    PlaceAtStart("Prefabs/Write/WriteStart");
    co_await Seconds(kDotSeconds);
    const Handle<SceneObject> arrow = PlaceAtStart("Prefabs/Write/WriteEnd");
    while (!IsDrawn()) {
        // The direction turns the arrow: (0, 1) gives 90 - 90 = 0 degrees and leaves the picture
        // upright, while (1, 0) gives -90 and points it right.
        const Vec3 way = DrawMore();
        arrow->SetPosition(Points().back());
        // The picture points up.
        arrow->SetRotation({0, 0, glm::degrees(std::atan2(way.y, way.x)) - 90});
        co_await NextFrame();
    }
    GameController::_instance->DrawReadyLine(true, m_DrawPath.front());
}

Handle<SceneObject> DrawTipsLine::PlaceAtStart(const std::string& path) const {
    const Handle<SceneObject> dot = Instantiate(path);
    // Needs a path with at least one point, so `BeginPath` runs before the routine starts.
    dot->SetPosition(m_DrawPath.front());
    dot->SetLocalScale(m_DotSize);
    return dot;
}

}  // namespace pomari::minigames::tracing
