#pragma once

#include <array>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

/// Shows a sprite's texture on its object's mesh renderer, as a quad or a disc. It builds when either of them changes.
class LinkSpriteToMaterials : public SceneScript {
public:
    enum class Shape { Rectangle, Circle };
    friend constexpr auto EnumNames(Shape) { return std::array{"Rectangle", "Circle"}; }

    static void Describe(Type<LinkSpriteToMaterials>& type);

    void InitSprite();
    void CreateCircle();
    static Mesh CreateMesh(float radius, int segments);
    /// Halves the value when `Fixed`, and then divides it by ten until at most ten is left.
    static float NormalizeVertices(float value, bool Fixed);

    std::shared_ptr<Sprite> resource;
    /// The mesh gets a copy, with the texture as its property `texName`.
    std::shared_ptr<Material> _m;
    std::string texName = "_MainTex";
    int orderLayer = 0;
    float Radius = 1;
    int Segments = 60;
    Shape type = Shape::Rectangle;

private:
    void OnCreate() override { current_texture = resource; }
    void OnFrame() override;
    void Rebuild() { type == Shape::Circle ? CreateCircle() : InitSprite(); }
    void Show(Mesh mesh);

    std::shared_ptr<Sprite> current_texture;
    Shape cureent_type = Shape::Rectangle;
};

}  // namespace pomari::toolkit
