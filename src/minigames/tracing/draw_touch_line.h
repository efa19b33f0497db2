#pragma once

#include "minigames/tracing/stroke_line.h"

namespace pomari::minigames::tracing {

/// The child's progress on one stroke. It takes the nodes strictly in order, and shrinks away after an early release.
class DrawTouchLine : public StrokeLine {
public:
    static void Describe(Type<DrawTouchLine>& type);

    /// From now on the line follows the drag.
    void Init();
    /// One frame's work, which the game calls for.
    void FollowPointer();

    Handle<toolkit::TweenPath> m_TweenPath;
    /// The rectangle around the finger in which a node is reached, in world units.
    Vec2 m_RectSize{1};

private:
    void GrowToward(Vec2 finger);
    Routine Shrink();

    size_t m_Count = 0;  ///< The nodes that have been reached.
    bool m_IsTouchEnabled = false;
};

}  // namespace pomari::minigames::tracing
