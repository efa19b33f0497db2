#include <algorithm>

#include "benchmark.h"
#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "host/scene_tree.h"
#include "lessons/drivers/chinese_scene_helper.h"
#include "lessons/drivers/english_scene_helper.h"
#include "lessons/drivers/math_scene_helper.h"
#include "lessons/drivers/spell_scene_helper.h"
#include "stage.h"
#include "tour.h"

namespace pomari::bench {
namespace {

constexpr double kSecondsAScreen = 4;
/// Lets a screen's entrance end before it is measured.
constexpr double kSettle = 1;
/// Long enough for a lesson's opening videos.
constexpr double kMaxLessonStart = 120;
constexpr int kDownloads = 5;
/// The loading scene's fixed wait before it begins the level's load.
constexpr double kLoadingWait = 1;

void Visit(Tour& tour, const std::string& scene, const std::string& screen, double maxSeconds = 60) {
    tour.PlayUntil([&] { return Scene::Name() == scene; }, scene, maxSeconds);
    tour.Reach(scene);
    tour.PlayFor(kSettle);
    tour.Measure(screen, kSecondsAScreen);
}

/// Taps up to five levels that are on the screen, in consecutive frames, and follows the app into the level that it
/// opens once they are all there.
void DownloadFiveAndEnter(Tour& tour) {
    tour.WaitForTap("LevelItem1/btnItem");
    std::vector<Vec2> items;
    for (const Json& object : host::DescribeSceneTree()) {
        const std::string path = object["path"];
        if (path.find("/LevelItem") != path.npos && path.ends_with("/btnItem") && object.contains("tap") &&
            std::ssize(items) < kDownloads) {
            items.push_back({object["tap"][0].get<float>(), screen::Size().y - object["tap"][1].get<float>()});
        }
    }
    std::vector<Tour::Frame> frames;
    for (const Vec2 item : items) {
        Tour::TapAt(item);
        frames.push_back(tour.Play());
    }
    while (Scene::Name() != "LoadingScene") frames.push_back(tour.Play());
    double worst = 0;
    for (const Tour::Frame& frame : frames) worst = std::max(worst, frame.wholeMs);
    Report(Format("{} packages downloading and unpacking: the worst whole frame", items.size()), worst, "ms", "< 50");

    // The wait begins in the frame that opened the loading scene, which starts it. Counting from the next frame
    // would move the beginning by as many steps as that frame catches up after a slow one.
    const double waitEnds = frames.back().gameTime + kLoadingWait;
    frames.clear();
    while (Scene::Name() == "LoadingScene") frames.push_back(tour.Play());
    // The level opens at the end of a step, and the picture after the steps shows it.
    const Tour::Frame first = frames.back();
    const auto waited = std::ranges::find_if(
        frames, [&](const Tour::Frame& frame) { return frame.gameTime >= waitEnds - game_time::kTick / 2; });
    if (waited == frames.end()) throw Error("The loading scene ended before its wait");
    Report("A level: from the end of the loading scene's wait to its first frame",
           std::chrono::duration<double, std::milli>(first.shown - waited->start).count(), "ms", "< 150");
}

const Benchmark kScreens("screens", "The app's screens in a window: steps and frames", [](const std::string& folder) {
    const Stage stage(folder);
    Tour tour(stage, folder + "/data");
    Visit(tour, "SchoolScene", "Home screen");
    tour.Tap("touchArea");
    Visit(tour, "LevelScene", "Level list");

    DownloadFiveAndEnter(tour);
    tour.Reach("scene_1");
    tour.Measure("A level", kSecondsAScreen);
    tour.Tap("btnGameBack");
    tour.Tap("btnConfirm");
    tour.Reach("LevelScene");
    tour.Tap("btnBack");

    Visit(tour, "SchoolScene", "Home screen again");
    tour.Tap("btnMore");
    Visit(tour, "MoreAppScene", "The family's islands");
    tour.Tap("btnTrial");
    Visit(tour, "AppRecommend", "The carousel of apps");

    using namespace lessons;
    // The carousel's items, in its order, with the way through each lesson's game scenes.
    struct Lesson {
        const char* item;
        /// The carousel shows the last item after a swipe.
        bool swipe;
        const char* name;
        const char* firstScene;
        std::vector<std::pair<std::function<void()>, std::string>> next;
        void (*leave)();
    };
    const Lesson lessons[] = {
        {"MoreAnima1",
         false,
         "Chinese",
         "writescene_1",
         {{&ChineseSceneHelper::LoadGameScene, "scene_1"}},
         &ChineseSceneHelper::ActionBack},
        {"MoreAnima2",
         false,
         "Maths",
         "scene_1",
         {{[] { MathSceneHelper::LoadScene("scene_2", true); }, "scene_2"},
          {[] { MathSceneHelper::LoadScene("scene_3", true); }, "scene_3"},
          {[] { MathSceneHelper::LoadScene("scene_4", true); }, "scene_4"},
          {[] { MathSceneHelper::LoadVideo("lesson.mp4", true); }, "RecommendVideoScene"}},
         &MathSceneHelper::ActionBack},
        {"MoreAnima3",
         false,
         "English",
         "ClickCard",
         {{[] { EnglishSceneHelper::LoadScene("scene_1", true); }, "scene_1"}},
         &EnglishSceneHelper::ActionBack},
        {"MoreAnima4",
         true,
         "Pinyin",
         "writescene_1",
         {{[] { SpellSceneHelper::LoadScene("scene_1", true); }, "scene_1"}},
         &SpellSceneHelper::ActionBack},
    };
    for (const Lesson& lesson : lessons) {
        if (lesson.swipe) tour.Drag({900, 300}, {700, 300});
        tour.Tap(lesson.item);
        const std::string name = lesson.name;
        Visit(tour, "AppRecommendDetails", name + " page");
        tour.Tap("btnExperience");
        Visit(tour, lesson.firstScene, Format("{} lesson, {}", name, lesson.firstScene), kMaxLessonStart);
        for (const auto& [open, scene] : lesson.next) {
            open();
            Visit(tour, scene, Format("{} lesson, {}", name, scene));
        }
        lesson.leave();
        tour.Reach("AppRecommendDetails");
        tour.Tap("btnBack");
        tour.Reach("AppRecommend");
    }
});

}  // namespace
}  // namespace pomari::bench
