#pragma once

#include "engine/scene/component.h"

namespace pomari {

class DrawList;

/// A component that hears how each drawing of the screen sees its object. While none is enabled, drawing does no work
/// for them; so a component of this kind is added only where someone listens.
class ViewListener : public Component {
public:
    /// One of the object's renderers was drawn, where none was in the drawing before.
    virtual void OnEnterView() {}
    /// None of them was drawn, where one was before. It is not told when it is disabled.
    virtual void OnLeaveView() {}
    /// Around the drawing of the camera on the listener's own object: before what is drawn is gathered, before it is
    /// drawn, and after.
    virtual void OnBeforeCulling() {}
    virtual void OnBeforeDrawing() {}
    virtual void OnAfterDrawing() {}
    /// After each drawing of the screen, whatever the object shows.
    virtual void OnDrawPass() {}

    /// Only the drawing of the screen calls these.
    static void BeforeGathering();
    static void BeforeDrawing();
    static void AfterDrawing(const DrawList& drawn);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isInView = false;
};

}  // namespace pomari
