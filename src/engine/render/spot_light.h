#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace pomari {

/// A cone of light along +z, shaped by a picture. What it has been given to light is dim outside the cone.
class SpotLight : public Component {
public:
    static void Describe(Type<SpotLight>& type);

    /// Draws a renderer with `shader`, until `ReleaseAll`.
    void Light(Renderer& renderer);
    void ReleaseAll();

    /// The cone's full width, in degrees.
    float spotAngle = 30;
    /// It lights nothing when it is further than this from the plane z = 0.
    float range = 10;
    /// Its alpha is the light's strength, across the square around the cone.
    std::shared_ptr<Texture> cookie;
    /// Is given "_Cookie", and "_Spot": that square's corner and size in screen pixels.
    std::shared_ptr<Shader> shader;

private:
    struct Lit {
        Handle<Renderer> renderer;
        std::shared_ptr<Material> before;
    };

    void OnLateFrame() override { Aim(); }
    void OnDestroy() override { ReleaseAll(); }
    void Aim() const;

    std::vector<Lit> lit;
};

}  // namespace pomari
