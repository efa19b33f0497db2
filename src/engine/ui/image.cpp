/*
 * Builds the mesh anew at every `Draw`, in a way that depends on the style. The helpers work in
 * fractions of a rectangle, so that one fraction finds both a point of the area and the matching
 * point of the sprite.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<Image, Graphic> kRegistration("Image");

Rect Part(const Rect& whole, Vec2 from, Vec2 to) { return {whole.At(from), whole.At(to)}; }

Rect FitInside(const Rect& area, Vec2 size) {
    const Vec2 room = area.Size() / size;
    // The tighter direction decides: a sprite of 50 by 50 in an area of 200 by 100 has room for 4
    // and 2, and is shown at 100 by 100.
    const Vec2 half = size * std::min(room.x, room.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void AddSlices(Mesh& mesh, const Rect& area, const Sprite& sprite, Vec2 border) {
    // In a rectangle too small for them the edges shrink, both ways alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(border * 2.0f, 1.0f);
    // A border of 20 in an area of 30 by 100 shrinks by 0.75 to 15, which is 0.5 of the width and
    // 0.15 of the height. The limit of 1 keeps edges from growing in a large area.
    const Vec2 edge = border * std::min({room.x, room.y, 1.0f}) / area.Size();
    // Not shrunk along with `edge`, so a small rectangle still shows the whole border of the
    // sprite.
    const Vec2 uvEdge = border / sprite.Size();
    const Vec2 cuts[] = {Vec2(0), edge, 1.0f - edge, Vec2(1)};
    const Vec2 uvCuts[] = {Vec2(0), uvEdge, 1.0f - uvEdge, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            mesh.AddQuad(Part(area, {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                         Part(sprite.uv, {uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}));
        }
    }
}

// A fan around the centre, which is vertex 0, with the rim from 1 to 9. These fixed numbers need a
// mesh that is empty at the start.
void AddPie(Mesh& mesh, const Rect& area, const Rect& uv, float amount) {
    const auto add = [&](Vec2 fraction) { mesh.vertices.push_back({Vec3(area.At(fraction), 0), uv.At(fraction)}); };
    add(Vec2(0.5f));
    // Steps of an eighth of a turn meet every corner.
    for (uint32_t step = 0; step <= 8; ++step) {
        // Steps beyond the amount all fall on its angle and add triangles without area. At 0.3 the
        // rim stands at 0, 45, 90 and then 108 degrees.
        const float angle = glm::radians(360 * std::min(step / 8.0f, amount));
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the point from the circle out to the rectangle's
        // edge: at 45 degrees both parts become 1, which is the corner.
        add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (step > 0) mesh.AddTriangle(0, step, step + 1);
    }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", &Image::sprite)
        .Field("style", &Image::style)
        .Field("keepAspect", &Image::keepAspect)
        .Field("border", &Image::border)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    if (sprite) Owner().SetSize(sprite->Size());
}

void Image::Draw(DrawContext& context) {
    shape.Clear();
    FillMesh(shape);
    context.Draw(shape, BrushFor(sprite ? sprite->texture.get() : nullptr));
}

void Image::FillMesh(Mesh& mesh) {
    const Rect area = Owner().LocalRect();
    // Returns before the helpers divide by the area's size.
    if (area.IsEmpty()) return;
    const Rect uv = sprite ? sprite->uv : kUnitRect;
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);

    if (style == Style::Filled && fill == Fill::Radial) {
        AddPie(mesh, area, uv, amount);
    } else if (style == Style::Filled) {
        const Vec2 end = fill == Fill::Horizontal ? Vec2(amount, 1) : Vec2(1, amount);
        // Cuts area and sprite alike, so 0.25 reveals a quarter of the picture instead of
        // squeezing all of it in.
        mesh.AddQuad(Part(area, Vec2(0), end), Part(uv, Vec2(0), end));
    } else if (style == Style::Sliced && sprite) {
        AddSlices(mesh, area, *sprite, border);
    } else {
        // A sliced image without a sprite also ends here, as a plain rectangle.
        mesh.AddQuad(keepAspect && sprite ? FitInside(area, sprite->Size()) : area, uv);
    }
}

void Image::OnCreate() {
    if (!Owner().HasRect()) SetNativeSize();
}

}  // namespace pomari
