/*
 * Runs an endless demonstration in one routine, which gives each path to the line of the same
 * index and sleeps until `DrawOverEvent` clears `isDrawing`. There must be at least as many lines
 * as paths.
 */
#include "minigames/tracing/small_line_controller.h"

namespace pomari::minigames::tracing {
namespace {

const Registration<SmallLineController, SceneScript> kRegistration("SmallLineController");

constexpr float kWholeLetterSeconds = 10;

}  // namespace

void SmallLineController::Describe(Type<SmallLineController>& type) {
    type.Field("m_Paths", &SmallLineController::m_Paths)
        .Field("m_SmallLines", &SmallLineController::m_SmallLines)
        .Field("m_TimesDeltaTime", &SmallLineController::m_TimesDeltaTime);
}

Routine SmallLineController::Demonstrate() {
    while (true) {
        for (size_t stroke = 0; stroke < m_Paths.size(); ++stroke) {
            co_await Seconds(m_TimesDeltaTime);
            // Raised before the line starts, so that an end reported during the call isn't
            // overwritten.
            isDrawing = true;
            m_SmallLines.at(stroke)->StartDrawLine(m_Paths[stroke]);
            co_await Until([this] { return !isDrawing; });
        }
        co_await Seconds(kWholeLetterSeconds);
        for (const auto& line : m_SmallLines) line->ClearLine();
    }
}

}  // namespace pomari::minigames::tracing
