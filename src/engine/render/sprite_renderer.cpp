/*
 * Draws the sprite as one quad, sized by its pixels and laid around its pivot. Without a sprite it
 * draws nothing.
 */
#include "engine/render/sprite_renderer.h"

namespace pomari {
namespace {

const Registration<SpriteRenderer, Renderer> kRegistration("SpriteRenderer");

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Field("sprite", &SpriteRenderer::sprite).Property("localSize", [](SpriteRenderer& self) {
        return self.LocalBounds().Size();
    });
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vec2 size = sprite->Size() / kPixelsPerUnit;
    // A sprite of 200 by 100 pixels with the pivot (0.5, 0) spans (-1, 0) to (1, 1).
    return {-size * sprite->pivot, size * (1.0f - sprite->pivot)};
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite) return;
    quad.Clear();
    quad.AddQuad(LocalBounds(), sprite->uv);
    context.Draw(quad, BrushFor(sprite->texture.get()));
}

}  // namespace pomari
