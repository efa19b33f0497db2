// The demo that uncovers a picture with brush sprites, drawn into its mask.

#include "engine/assets/asset_source.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "toolkit/link_sprite_to_materials.h"
#include "toolkit/paint/demos/paint_demo.h"

namespace pomari::toolkit {
namespace {

// Hold places brush objects in the world along the pointer's path, and OnLateFrame draws them into
// the mask and hides them again. The brushes are pooled, so their number grows only to the most
// that one frame has needed.
class DrawMask : public PaintDemo {
public:
    static void Describe(Type<DrawMask>& type) {
        type.Field("radius", &DrawMask::radius)
            .Field("brush", &DrawMask::brush)
            .Field("onStartDraw", &DrawMask::onStartDraw)
            .Field("drawing", &DrawMask::drawing)
            .Field("onEndDraw", &DrawMask::onEndDraw)
            .Method("canMaskTouch", &DrawMask::canMaskTouch);
    }

private:
    // The mask is square, and the view in OnLateFrame is scaled to this same size.
    static constexpr int kMaskSize = 512;
    // In screen pixels.
    static constexpr float kLeastMove = 0.5f;

    static Vec2 InWorld(Vec2 point) { return Camera::Main()->ScreenToWorld(point); }

    void OnCreate() override {
        brushCamera = SceneObject::Find("BrushCamera")->Get<Camera>();
        const auto mask = resources::Load<Material>("_Materials/Mask");
        const auto link = SceneObject::FindFirst<LinkSpriteToMaterials>();
        // Without the material or the link, the mask is not shown, but strokes are still drawn
        // into it.
        if (!mask || !link) return;
        link->SetEnabled(true);
        // A copy, so that the mask texture does not end up in the loaded material.
        link->_m = std::make_shared<Material>(*mask);
        link->_m->Set("_MaskTex", temp_texture);
        // Comes last, because the mesh gets a copy of the material as it is at this moment.
        link->InitSprite();
    }
    void OnFrame() override {
        if (takesTouches) PaintDemo::OnFrame();
    }

    // Until this is called the pointer is ignored. It begins a stroke at once, so a drag already
    // under way goes on without a new press.
    void canMaskTouch() {
        takesTouches = true;
        Press(pointer::Position());
    }
    void Press(Vec2 point) override {
        isDrawing = true;
        beforeLast = point;
        onStartDraw(InWorld(point));
    }
    void Hold(Vec2 point) override {
        if (!isDrawing) return;
        // The first Hold of a stroke only sets the starting point, so a press without a move
        // leaves no mark.
        if (!last) last = point;
        const float distance = glm::distance(*last, point);
        // The last point stays where it is, so slow moves add up until they are long enough.
        if (distance <= kLeastMove) return;

        // One step for each radius of distance: 3 pixels with radius 0.5 give 6 steps and so 7
        // brushes, both ends included. The minimum of 1 keeps the division by steps below valid
        // when the distance is shorter than the radius.
        const int steps = std::max(static_cast<int>(distance / radius), 1);
        // A quadratic Bézier curve from the last point to this one, bent by the point kept from
        // the segment before.
        const auto sample = [&, from = *last, control = beforeLast](int step) {
            const float t = static_cast<float>(step) / steps;
            return glm::mix(glm::mix(from, control, t), glm::mix(control, point, t), t);
        };
        for (int step = 0; step <= steps; ++step) PlaceBrush(InWorld(sample(step)));
        drawing(InWorld(point));
        beforeLast = sample(steps - 1);
        last = point;
    }
    void Release() override {
        onEndDraw(InWorld(pointer::Position()));
        isDrawing = false;
        // Otherwise the next stroke would be joined to the end of this one.
        last.reset();
    }

    void PlaceBrush(Vec2 place) {
        // Brushes below brushesInUse are taken, so a new one is made only when none is free.
        if (brushesInUse == brushes.size()) brushes.push_back(brush->Instantiate());
        SceneObject& placed = *brushes[brushesInUse++];
        placed.SetPosition({place, 0});
        placed.SetLocalScale(Vec3(radius));
        placed.SetActive(true);
    }

    /// Adds what the brush camera sees of this frame's brushes to the mask, and frees them.
    void OnLateFrame() override {
        if (brushesInUse == 0) return;
        // Pixels per world unit. With a half height of 4 it is 64; for a camera at the origin the
        // corner is (-4, -4), and the world point (1, 0) lands on pixel (320, 256).
        const float scale = kMaskSize / (2 * brushCamera->halfHeight);
        const Vec2 corner = Vec2(brushCamera->Owner().Position()) - brushCamera->halfHeight;
        const Matrix view = Compose(Vec3(-corner * scale, 0), Vec3(0), Vec3(scale));
        // The mask is not cleared first, so earlier strokes remain in it.
        DrawBatch batch(temp_texture.get());
        for (; brushesInUse > 0; --brushesInUse) {
            SceneObject& placed = *brushes[brushesInUse - 1];
            const DrawState state{.toScreen = view * placed.WorldMatrix()};
            DrawContext context(batch, state);
            placed.Get<Renderer>()->Draw(context);
            placed.SetActive(false);
        }
    }

    /// The brushes' scale, and the screen pixels between them.
    float radius = 0.5f;
    std::shared_ptr<Template> brush;
    // All three events pass the pointer's position in world coordinates.
    Event<Vec2> onStartDraw;
    Event<Vec2> drawing;
    Event<Vec2> onEndDraw;

    Handle<Camera> brushCamera;
    std::shared_ptr<RenderTexture> temp_texture = std::make_shared<RenderTexture>(kMaskSize, kMaskSize);
    /// The free ones come after those in use.
    std::vector<Handle<SceneObject>> brushes;
    size_t brushesInUse = 0;
    bool takesTouches = false;
    bool isDrawing = false;
    Vec2 beforeLast{0};
    std::optional<Vec2> last;
};

const Registration<DrawMask, PaintDemo> kRegistration("DrawMask");

}  // namespace
}  // namespace pomari::toolkit
