/*
 * Drives the app through the same level again and again and reports what memory and live objects
 * have grown by. The tour walks from the home screen to the level list once, and each cycle then
 * starts and ends on that list, so readings are taken in like states.
 */
#include "benchmark.h"
#include "engine/scene/scene.h"
#include "stage.h"
#include "tour.h"

namespace pomari::bench {
namespace {

constexpr int kWarmUpCycles = 20;
constexpr int kCycles = 200;

const Benchmark kLevelCycles("level cycles", "A level entered and left 200 times", [](const std::string& folder) {
    const Stage stage(folder);
    Tour tour(stage, folder + "/data");
    // Drawn all the same, so that what the pictures hold counts too.
    tour.SetRealTime(false);
    tour.Reach("SchoolScene");
    tour.Tap("touchArea");
    tour.Reach("LevelScene");

    double memoryAfterWarmUp = 0;
    int64_t objectsAfterWarmUp = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        tour.Tap("LevelItem1/btnItem");
        tour.Reach("scene_1");
        tour.Tap("btnGameBack");
        tour.Tap("btnConfirm");
        tour.Reach("LevelScene");
        // The first 20 cycles fill whatever is kept after first use. The growth reported is thus
        // that of cycles 21 to 200, which makes 180.
        if (cycle == kWarmUpCycles) {
            memoryAfterWarmUp = ResidentMiB();
            objectsAfterWarmUp = Scene::ObjectCount();
        }
    }
    Report("Entering and leaving a level 200 times: memory growth after 20", ResidentMiB() - memoryAfterWarmUp, "MiB",
           "< 5");
    Report("The same: growth of live objects after 20", static_cast<double>(Scene::ObjectCount() - objectsAfterWarmUp),
           "", "0");
});

}  // namespace
}  // namespace pomari::bench
