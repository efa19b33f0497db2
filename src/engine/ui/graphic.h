#pragma once

#include "engine/render/renderer.h"

namespace pomari {

/// A renderer that fills its object's rectangle.
class Graphic : public Renderer {
public:
    static void Describe(Type<Graphic>& type);

    bool TakesPress(Vec2 local) const override { return takesPresses && Covers(local); }
    /// Whether a point of the object's own space is on the graphic.
    virtual bool Covers(Vec2 local) const;

    /// Presses pass through a graphic unless this is set. Buttons and the other controls take theirs by themselves.
    bool takesPresses = false;
};

}  // namespace pomari
