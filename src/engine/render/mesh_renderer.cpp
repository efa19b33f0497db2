/*
 * Draws its mesh as it stands, and names no texture of its own.
 */
#include "engine/render/mesh_renderer.h"

namespace pomari {
namespace {

const Registration<MeshRenderer, Renderer> kRegistration("MeshRenderer");

}  // namespace

void MeshRenderer::Draw(DrawContext& context) { context.Draw(mesh, BrushFor(nullptr)); }

}  // namespace pomari
