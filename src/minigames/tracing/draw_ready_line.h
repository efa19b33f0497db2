#pragma once

#include "minigames/tracing/stroke_line.h"

namespace pomari::minigames::tracing {

/// Shows the first segment of a stroke when it begins, and all of it once it is traced.
class DrawReadyLine : public StrokeLine {
public:
    static void Describe(Type<DrawReadyLine>& type);

    void DrawStart();
    void DrawEnd();

    /// Without it the line draws nothing.
    Handle<toolkit::TweenPath> m_Path;

private:
    void OnCreate() override;
};

}  // namespace pomari::minigames::tracing
