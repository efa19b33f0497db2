#pragma once

#include "minigames/tracing/stroke_line.h"

namespace pomari::minigames::tracing {

/// One stroke of the demonstration, which `SmallLineController` repeats beside the game.
class DrawSmallLine : public StrokeLine {
public:
    void StartDrawLine(Handle<toolkit::TweenPath> path);
    void ClearLine() { Points().clear(); }

    Handle<toolkit::TweenPath> SPath;

private:
    void OnCreate() override { UseMaterial("Materials/SLine"); }

    Routine DrawLine();
};

}  // namespace pomari::minigames::tracing
