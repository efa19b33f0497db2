/*
 * Adds a quad centred on the object's origin at start, with corners worked out from half the width
 * and half the height of the painter's texture.
 */
#include "toolkit/paint/resize_painter_quad.h"

#include "engine/render/mesh_renderer.h"
#include "toolkit/paint/painter.h"

namespace pomari::toolkit {
namespace {

const Registration<ResizePainterQuad, SceneScript> kRegistration("ResizePainterQuad");

}  // namespace

// A 512 pixel side gives a half of 256, which becomes 25.6 and then 2.56, while 10 itself stays.
float ResizePainterQuad::NormalizeVertices(float value) {
    while (value > 10) value /= 10;
    return value;
}

void ResizePainterQuad::OnStart() {
    Mesh& mesh = Get<MeshRenderer>()->mesh;
    if (!mesh.vertices.empty()) return;
    const Painter& painter = *Get<Painter>();
    const Vec2 half(NormalizeVertices(painter.renderTexWidth() / 2.0f),
                    NormalizeVertices(painter.renderTexHeight() / 2.0f));
    mesh.AddQuad({-half, half});
}

}  // namespace pomari::toolkit
