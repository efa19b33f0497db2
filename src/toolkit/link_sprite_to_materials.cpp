/*
 * Shows a sprite's texture on a mesh, either a quad of the sprite's size or a disc. Each frame
 * compares the sprite and the shape type with those last seen and rebuilds on a change. Both
 * shapes end in `Show`, which gives the renderer its material, order and mesh.
 */
#include "toolkit/link_sprite_to_materials.h"

#include <numbers>

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/paint/resize_painter_quad.h"

namespace pomari::toolkit {
namespace {

const Registration<LinkSpriteToMaterials, SceneScript> kRegistration("LinkSpriteToMaterials");

}  // namespace

void LinkSpriteToMaterials::Describe(Type<LinkSpriteToMaterials>& type) {
    using Self = LinkSpriteToMaterials;
    type.Field("resource", &Self::resource)
        .Field("_m", &Self::_m)
        .Field("texName", &Self::texName)
        .Field("orderLayer", &Self::orderLayer)
        .Field("Radius", &Self::Radius)
        .Field("Segments", &Self::Segments)
        .Field("type", &Self::type)
        .Method("InitSprite", &Self::InitSprite)
        .Method("CreateCircle", &Self::CreateCircle);
}

void LinkSpriteToMaterials::OnFrame() {
    // `exchange` stores the new sprite and returns the old one, so a change is seen in one frame
    // only.
    if (std::exchange(current_texture, resource) != resource) {
        log::Info("替换成功");
        Rebuild();
    }
    if (std::exchange(cureent_type, type) != type) {
        log::Info("更改成功");
        Rebuild();
    }
}

void LinkSpriteToMaterials::InitSprite() {
    // Without a sprite the quad has no size, so nothing is visible.
    const Vec2 size = resource ? resource->texture->Size() : Vec2(0);
    const Vec2 half(NormalizeVertices(size.x, true), NormalizeVertices(size.y, true));
    Mesh quad;
    quad.AddQuad({-half, half});
    Show(std::move(quad));
    log::Info("sortingOrder set on {}", orderLayer);
}

void LinkSpriteToMaterials::CreateCircle() { Show(CreateMesh(Radius, Segments)); }

Mesh LinkSpriteToMaterials::CreateMesh(float radius, int segments) {
    Mesh disc{.vertices = {{Vec3(0), Vec2(0.5f)}}};
    // Vertex 0 is the centre and each corner has its own number as index. With 4 segments the
    // triangles end in (1, 2), (2, 3), (3, 4) and (4, 1), where the remainder closes the disc.
    // With none, the loop and its division are skipped.
    for (int corner = 1; corner <= segments; ++corner) {
        const float angle = -2 * std::numbers::pi_v<float> * (corner - 1) / segments;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Directions run from -1 to 1 and are mapped to 0 to 1, so the disc shows the same part of
        // the texture at any radius.
        disc.vertices.push_back({Vec3(direction * radius, 0), direction / 2.0f + 0.5f});
        disc.AddTriangle(0, corner, corner % segments + 1);
    }
    return disc;
}

float LinkSpriteToMaterials::NormalizeVertices(float value, bool Fixed) {
    return ResizePainterQuad::NormalizeVertices(Fixed ? value / 2 : value);
}

void LinkSpriteToMaterials::Show(Mesh mesh) {
    MeshRenderer& renderer = *Get<MeshRenderer>();
    // The texture is set on a copy, so the material behind `_m` stays as it is for others that use
    // it.
    renderer.material = std::make_shared<Material>(_m ? *_m : Material());
    renderer.material->Set(texName, resource ? resource->texture : nullptr);
    renderer.sortingOrder = orderLayer;
    renderer.mesh = std::move(mesh);
}

}  // namespace pomari::toolkit
