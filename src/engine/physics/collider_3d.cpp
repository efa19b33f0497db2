/*
 * Turns the 3D colliders into world-space `Solid` pieces and answers rays, overlaps and bounds by
 * going through those pieces. A box or sphere is one piece, a mesh one for each triangle. The
 * pieces are built anew on each call, so no stale copy can remain, but a large mesh costs its full
 * size every time.
 */
#include "engine/physics/collider_3d.h"

#include <algorithm>
#include <limits>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Collider3D, Collider> kRegistration("Collider3D");
const Registration<BoxCollider3D, Collider3D> kBoxRegistration("BoxCollider3D");
const Registration<SphereCollider3D, Collider3D> kSphereRegistration("SphereCollider3D");
const Registration<MeshCollider3D, Collider3D> kMeshRegistration("MeshCollider3D");

}  // namespace

void Collider3D::Describe(Type<Collider3D>& type) { type.Field("center", &Collider3D::center); }

// The direction must have unit length, which the sphere test relies on; `CastRay` sees to that.
std::optional<SurfaceHit> Collider3D::Cast(const Ray& ray) const {
    std::optional<SurfaceHit> nearest;
    for (const Solid& solid : WorldSolids()) {
        if (const auto hit = solid.Cast(ray); hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

bool Collider3D::Overlaps(const Collider& other) const {
    if (other.Is2D()) return false;
    // Built once up front, because the inner search goes through it again for each of this
    // collider's own pieces.
    const std::vector<Solid> others = static_cast<const Collider3D&>(other).WorldSolids();
    return std::ranges::any_of(WorldSolids(), [&](const Solid& own) {
        return std::ranges::any_of(others, [&](const Solid& solid) { return own.Overlaps(solid); });
    });
}

Rect Collider3D::WorldBounds() const {
    const std::vector<Solid> solids = WorldSolids();
    if (solids.empty()) return {};
    // Starts inside out, so that the first piece sets both ends. Without pieces it would stay that
    // way, hence the return above.
    Vec3 min(std::numeric_limits<float>::max()), max = -min;
    for (const Solid& solid : solids) solid.Enclose(min, max);
    return {min, max};
}

void BoxCollider3D::Describe(Type<BoxCollider3D>& type) { type.Field("size", &BoxCollider3D::size); }

std::vector<Solid> BoxCollider3D::WorldSolids() const {
    const Matrix matrix = Owner().WorldMatrix();
    Solid::Box box{Apply(matrix, center)};
    for (int axis = 0; axis < 3; ++axis) {
        // A matrix column is the object's own axis in the world, and its length is the scale along
        // it.
        const Vec3 direction(matrix[axis]);
        const float scale = glm::length(direction);
        // An axis that is scaled to nothing has lost its direction.
        box.axes[axis] = scale > 0 ? direction / scale : Vec3(Compose(Vec3(0), Owner().Rotation(), Vec3(1))[axis]);
        // Size 2 under scale 3 gives a half size of 3. A negative size counts as its absolute
        // value.
        box.halfSize[axis] = std::abs(size[axis]) * scale / 2;
    }
    return {{box}};
}

void SphereCollider3D::Describe(Type<SphereCollider3D>& type) { type.Field("radius", &SphereCollider3D::radius); }

std::vector<Solid> SphereCollider3D::WorldSolids() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    // Radius 0.5 under scale (1, -2, 3) becomes 1.5.
    return {{Solid::Sphere{Owner().ToWorld(center), radius * std::max({scale.x, scale.y, scale.z})}}};
}

std::vector<Solid> MeshCollider3D::WorldSolids() const {
    const auto drawn = Owner().Get<MeshRenderer>();
    // With neither mesh there are no pieces, so nothing hits or overlaps the collider and its
    // bounds are the default.
    if (!mesh && !drawn) return {};
    const Mesh& surface = mesh ? *mesh : drawn->mesh;
    const Matrix matrix = Owner().WorldMatrix();
    std::vector<Solid> solids;
    // Three indices make a triangle; left-over ones are ignored, so 7 indices give two triangles.
    for (size_t first = 0; first + 3 <= surface.triangles.size(); first += 3) {
        Solid::Triangle triangle{};
        for (size_t i = 0; i < 3; ++i) {
            const Vertex& vertex = surface.vertices.at(surface.triangles[first + i]);
            triangle.corners[i] = Apply(matrix, vertex.position + center);
            triangle.textureCoords[i] = vertex.uv;
        }
        solids.push_back({triangle});
    }
    return solids;
}

}  // namespace pomari
