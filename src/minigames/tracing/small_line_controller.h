#pragma once

#include "minigames/tracing/draw_small_line.h"

namespace pomari::minigames::tracing {

/// Demonstrates a letter stroke by stroke, shows it for a while, and starts again, for as long as the scene lasts.
class SmallLineController : public SceneScript {
public:
    static void Describe(Type<SmallLineController>& type);

    /// The line that was being drawn is whole.
    void DrawOverEvent() { isDrawing = false; }

    static inline Handle<SmallLineController> _instance;

    std::vector<Handle<toolkit::TweenPath>> m_Paths;
    std::vector<Handle<DrawSmallLine>> m_SmallLines;
    /// The seconds before each stroke.
    float m_TimesDeltaTime = 0;

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override { StartRoutine(Demonstrate()); }

    Routine Demonstrate();

    bool isDrawing = false;
};

}  // namespace pomari::minigames::tracing
