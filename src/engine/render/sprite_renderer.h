#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace pomari {

/// Shows a sprite in the world, at 100 pixels to the unit.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    /// What the sprite covers in the object's own space.
    Rect LocalBounds() const;
    void Draw(DrawContext& context) override;

    std::shared_ptr<Sprite> sprite;

private:
    Mesh quad;
};

}  // namespace pomari
