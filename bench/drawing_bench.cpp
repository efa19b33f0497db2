/*
 * Times whole frames of a scene with one screen-sized sprite and 200 small ones, drawn into a
 * texture as large as the screen. `Show` puts the sprites into the scene, and the timed frame then
 * steps the engine, draws what the scene holds and waits for the result.
 */
#include "benchmark.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace pomari::bench {
namespace {

constexpr int kFrames = 200;

void Show(const std::shared_ptr<Sprite>& sprite, Vec2 position) {
    SceneObject& object = SceneObject::Create("sprite");
    object.SetPosition({position, 0});
    object.Add<SpriteRenderer>().sprite = sprite;
}

const Benchmark kDrawing("drawing", "A background and 200 sprites off the screen: a frame", [](Engine& engine) {
    const Window window("Benchmark", Window::Mode::Offscreen);
    Show(std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(screen::Width(), screen::Height(), kWhite))),
         {0, 0});
    // One half-transparent sprite and texture serve all 200 objects.
    const auto small = std::make_shared<Sprite>(std::make_shared<Texture>(Bitmap(64, 64, {1, 0, 0, 0.5f})));
    for (int i = 0; i < 200; ++i) Show(small, {random::Between(-7.0f, 7.0f), random::Between(-3.0f, 3.0f)});

    // `corner` is a single pixel, which keeps the cost of reading back small beside that of
    // drawing.
    RenderTexture picture(screen::Width(), screen::Height()), corner(1, 1);
    const auto frame = [&] {
        engine.Step();
        DrawBatch batch(&picture);
        DrawList::ForDrawing().Draw(batch);
        // Reading a pixel back waits until the picture is really drawn.
        corner.CopyFrom(picture);
        corner.Pixels();
    };
    // An untimed frame first, so that work done once at the first drawing stays out of the mean.
    frame();
    Report("A background and 200 sprites, whole frame", Milliseconds(frame, kFrames), "ms", "< 16.7");
});

}  // namespace
}  // namespace pomari::bench
