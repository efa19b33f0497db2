#pragma once

#include <optional>

#include "engine/render/draw_batch.h"
#include "engine/scene/component.h"

namespace pomari {

/// What an object hands down to its children while the scene is drawn.
struct DrawState {
    Matrix toScreen{1};  ///< From the object's own space to screen pixels.
    Color tint;
    Rect clip;  ///< In screen pixels.
    /// Set inside a canvas, where the hierarchy decides the order instead of each renderer's own number.
    std::optional<int> canvasOrder;
    bool isOverlay = false;  ///< In front of all that the camera shows.
    float depth = 0;         ///< Of two things with one order, the deeper is drawn first.
};

/// Draws in the space of one object.
class DrawContext {
public:
    DrawContext(DrawBatch& batch, const DrawState& state) : batch(batch), state(state) {}

    void Draw(const Mesh& mesh, Brush brush) {
        brush.tint = brush.tint * state.tint;
        batch.Draw(mesh, state.toScreen, brush);
    }
    const Matrix& ToScreen() const { return state.toScreen; }
    bool IsInCanvas() const { return state.canvasOrder.has_value(); }

private:
    DrawBatch& batch;
    const DrawState& state;
};

/// A component that has a part in what the screen shows, or in where a press lands.
class Visual : public Component {
public:
    /// Changes how this object and everything below it is placed, ordered or clipped.
    virtual void Arrange(DrawState& /*state*/) const {}
    /// The same for passing effects, which must not move the place where a press lands.
    virtual void Decorate(DrawState& /*state*/) const {}
    /// Must not change the scene.
    virtual void Draw(DrawContext& /*context*/) {}
    /// Whether a press at this point of the object's own space ends here.
    virtual bool TakesPress(Vec2 /*local*/) const { return false; }
    virtual int SortingOrder() const { return 0; }
};

}  // namespace pomari
