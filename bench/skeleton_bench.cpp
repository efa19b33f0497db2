/*
 * Times the loading of one skeleton with its atlas, then the processor's work for frames with 50
 * animated armatures. Each frame is timed on its own and summed, which leaves the flush between
 * frames out of the mean.
 */
#include "benchmark.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/armature_factory.h"

namespace pomari::bench {
namespace {

constexpr int kArmatures = 50;
constexpr int kFrames = 600;
constexpr std::array kAnimations{"idle", "walk", "wave", "speak", "celebrate"};

const Benchmark kSkeletons("skeletons", "Loading the mascot's skeleton, and 50 of it animated", [](Engine& engine) {
    const Window window("Benchmark", Window::Mode::Offscreen);
    auto& factory = ArmatureFactory::Shared();
    const auto load = [&] {
        factory.LoadSkeleton("Animations/mascot/skeleton");
        factory.LoadAtlas("Animations/mascot/texture");
    };
    Report("Loading the mascot's skeleton and atlas", Milliseconds(load), "ms");
    for (int i = 0; i < kArmatures; ++i) {
        // The animations take turns: armature 7 gets index 2, "wave", and each of the five is
        // played by ten armatures.
        factory.Build("zuv")->Play(kAnimations[i % kAnimations.size()], Armature::kLoop);
    }

    // A target of one pixel leaves next to nothing to fill. The batch is shared by the frames, so
    // it is flushed after each to start the next one empty.
    RenderTexture target(1, 1);
    DrawBatch batch(&target);
    double total = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        total += Milliseconds([&] {
            engine.Step();
            const DrawList list = DrawList::ForDrawing();
            for (const DrawList::Item& item : list.Items()) {
                DrawContext context(batch, item.state);
                item.visual->Draw(context);
            }
        });
        // Handing the triangles over is the rasteriser's share.
        batch.Flush();
    }
    Report("50 animated mascots, a frame without rasterising", total / kFrames, "ms", "< 1");
});

}  // namespace
}  // namespace pomari::bench
