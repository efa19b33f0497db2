#pragma once

#include "minigames/tracing/stroke_line.h"

namespace pomari::minigames::tracing {

/// The hint of one stroke: a start dot, and a line that grows from it behind an arrow head. All of it stays.
class DrawTipsLine : public StrokeLine {
public:
    static void Describe(Type<DrawTipsLine>& type);

    /// Tells the game when the line is whole.
    void StartDrawLine(Handle<toolkit::TweenPath> tipsPath);

    Handle<toolkit::TweenPath> TipsPath;
    /// The scale of the start dot and the arrow head.
    Vec3 m_DotSize{1};

private:
    void OnCreate() override { UseMaterial("Materials/TipsLine"); }

    Routine DrawLine();
    Handle<SceneObject> PlaceAtStart(const std::string& path) const;
};

}  // namespace pomari::minigames::tracing
