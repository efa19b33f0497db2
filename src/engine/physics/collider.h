#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pomari {

/// One bit for each object layer.
using LayerMask = int;
constexpr LayerMask kAllLayers = ~0;

/// A shape that follows its object and can be pointed at and touched. Nothing is ever pushed or held back by one.
/// A change of its shape, place or enabled state counts at once.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool isTrigger = false;  ///< A contact with a trigger on either side is a trigger contact, else a collision.

    /// The colliders that are enabled on active objects, in the order in which they became so.
    static const std::vector<Collider*>& All();

    /// Whether a query with that mask sees it now.
    bool IsSeenBy(LayerMask mask) const;
    virtual bool Is2D() const = 0;
    /// A 2D and a 3D collider never overlap.
    virtual bool Overlaps(const Collider& other) const = 0;
    /// The rectangle of the world that it covers as the camera sees it.
    virtual Rect WorldBounds() const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pomari
