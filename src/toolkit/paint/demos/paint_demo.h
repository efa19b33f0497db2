#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

/// Base of the scenes that show the painters at work: it hands the pointer on, and has the way home.
class PaintDemo : public SceneScript {
public:
    static void Describe(Type<PaintDemo>& type);

protected:
    void OnFrame() override;
    virtual void Press(Vec2 /*point*/) {}
    /// Also in the frame of the press.
    virtual void Hold(Vec2 /*point*/) {}
    virtual void Release() {}
};

}  // namespace pomari::toolkit
