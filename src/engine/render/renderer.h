#pragma once

#include <memory>

#include "engine/render/visual.h"

namespace pomari {

/// A visual that draws something, in the world or inside a canvas.
class Renderer : public Visual {
public:
    static void Describe(Type<Renderer>& type);

    int SortingOrder() const override { return sortingOrder; }

    Color color;
    /// Higher numbers are in front. Inside a canvas the hierarchy decides instead.
    int sortingOrder = 0;
    /// Null draws the plain way.
    std::shared_ptr<Material> material;

protected:
    Brush BrushFor(const Texture* texture) const { return {texture, material.get(), color}; }
};

}  // namespace pomari
