/*
 * Registers the base types of visuals and renderers by name, and describes the fields that a
 * renderer shares with the classes derived from it.
 */
#include "engine/render/renderer.h"

#include "engine/render/material.h"

namespace pomari {
namespace {

const Registration<Visual, Component> kVisualRegistration("Visual");
const Registration<Renderer, Visual> kRegistration("Renderer");

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("color", &Renderer::color)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("material", &Renderer::material);
}

}  // namespace pomari
