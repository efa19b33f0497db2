// The demo that stamps on a turning model.

#include "engine/core/game_time.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "toolkit/paint/demos/paint_demo.h"
#include "toolkit/paint/pen.h"

namespace pomari::toolkit {
namespace {

constexpr const char* kPaintTexture = "_PaintTex";

/// Makes its mesh renderer one side of a model: a quad of its picture's size, with a canvas of its own.
class PaintSurface : public SceneScript {
    void OnCreate() override {
        MeshRenderer& side = *Get<MeshRenderer>();
        const Texture& picture = *side.material->MainTexture();
        // Half the picture's size in world units: at 100 pixels per unit, 400 by 200 pixels give 2
        // by 1, and so a quad of 4 by 2 around the origin.
        const Vec2 half = picture.Size() / (2 * kPixelsPerUnit);
        side.mesh.AddQuad({-half, half});
        // Sides that shared one material would also share one canvas, and a stamp on one would
        // show on the others.
        side.material = std::make_shared<Material>(*side.material);
        side.material->Set(kPaintTexture, std::make_shared<RenderTexture>(picture.Width(), picture.Height()));
    }
};

class Paint3DController : public PaintDemo {
public:
    static void Describe(Type<Paint3DController>& type) {
        type.Field("pen", &Paint3DController::pen)
            .Field("penScale", &Paint3DController::penScale)
            .Field("map", &Paint3DController::map)
            .Field("drawMat", &Paint3DController::drawMat)
            .Field("color", &Paint3DController::color);
    }

private:
    static constexpr float kDegreesPerSecond = 5;

    // Gives null when there is no renderer or no material, and also when the paint texture is not
    // a render texture. The callers use this to pass over objects that cannot be painted on.
    static RenderTexture* CanvasOf(Handle<Renderer> renderer) {
        if (!renderer || !renderer->material) return nullptr;
        return dynamic_cast<RenderTexture*>(renderer->material->Get<std::shared_ptr<Texture>>(kPaintTexture).get());
    }

    // The surfaces make their canvases in OnCreate, so those are there to be cleared by now.
    void OnStart() override {
        for (const auto renderer : map->GetAllBelow<Renderer>(true)) {
            if (RenderTexture* canvas = CanvasOf(renderer)) DrawBatch(canvas).Clear(kClear);
        }
    }
    void OnFrame() override {
        // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of
        // 0.02 seconds turns the model by 0.1 degrees.
        map->SetLocalRotation(map->LocalRotation() + Vec3(0, kDegreesPerSecond * game_time::Delta(), 0));
        // The base reads the pointer; without this call no press would arrive.
        PaintDemo::OnFrame();
    }
    // Only the press paints, so holding the pointer down while the model turns leaves a single
    // stamp.
    void Press(Vec2 point) override {
        const auto hit = physics::CastRay(Camera::MainRay(point));
        RenderTexture* canvas = hit ? CanvasOf(hit->collider->Owner().Get<Renderer>()) : nullptr;
        if (!pen || !canvas) return;
        // A copy takes the colour, which leaves the assigned material as it was.
        Material ink = *drawMat;
        ink.Set("_Color", color);
        // Texture coordinates count from the bottom and canvas rows from the top, so v is flipped:
        // (0.25, 0.25) on a canvas of 200 by 100 is the place (50, 75).
        const Vec2 place = Vec2(hit->textureCoord.x, 1 - hit->textureCoord.y) * canvas->Size();
        Pen(*canvas, ink).Stamp(*pen, place, pen->Size() * penScale);
    }

    std::shared_ptr<Texture> pen;
    float penScale = 1;
    Handle<SceneObject> map;
    std::shared_ptr<Material> drawMat;
    Color color;
};

const Registration<PaintSurface, SceneScript> kSurface("PaintSurface");
const Registration<Paint3DController, PaintDemo> kController("Paint3DController");

}  // namespace
}  // namespace pomari::toolkit
