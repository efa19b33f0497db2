/*
 * Draws a stroke piece by piece, one piece a frame, in a routine that reports to
 * `SmallLineController` at the end.
 */
#include "minigames/tracing/draw_small_line.h"

#include "minigames/tracing/small_line_controller.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<DrawSmallLine, SceneScript> kRegistration("DrawSmallLine");

constexpr std::array kSpeeds{3, 4, 6, 8, 10};

}  // namespace

void DrawSmallLine::StartDrawLine(Handle<toolkit::TweenPath> path) {
    SPath = path;
    BeginPath(*SPath, kSpeeds);
    StartRoutine(DrawLine());
}

Routine DrawSmallLine::DrawLine() {
    while (!IsDrawn()) {
        DrawMore();
        co_await NextFrame();
    }
    // The wait after the last piece puts this report one frame after the line is complete.
    SmallLineController::_instance->DrawOverEvent();
}

}  // namespace pomari::minigames::tracing
