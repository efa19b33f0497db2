#include "host/desktop_app.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/assets/asset_source.h"
#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/platform/window.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "server/app_const.h"
#include "shell/game_manager.h"

namespace pomari::host {
namespace {

constexpr const char* kEntryScene = "AndroidStartScene";
/// These get their way back from the load that opens them, which `--scene` does not have.
constexpr std::string_view kScenesOfALoad[] = {"ClickCard", "LoadingScene", "TransitionScene"};

void OpenWanted(const std::string& scene) {
    // Coming to the entry scene a second time would end the program.
    if (scene != kEntryScene) Scene::Load(scene);
    if (std::ranges::count(kScenesOfALoad, scene) == 0) return;
    const Action goHome = [] {
        shell::GameManager::Instance()->HideBtnBack();
        Scene::Load("SchoolScene");
    };
    shell::GameManager::EnsureExists().ShowBtnBack(goHome, nullptr, true);
}
constexpr int kMaxStepsPerPicture = 6;
constexpr auto kFrame = DesktopApp::Clock::duration(std::chrono::seconds(1)) / game_time::kFramesPerSecond;
/// Blocks at least this large get pages of their own.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

DesktopApp::DesktopApp(const Options& options, const Configuration& configuration)
    : host(configuration),
      engine({.dataFolder = options.dataFolder,
              .screenWidth = options.width,
              .screenHeight = options.height,
              .isUnattended = options.drive,
              .network = configuration.network,
              .settings = configuration.settings}),
      wantedScene(options.scene) {
    // A decoded picture is freed once it is on the graphics side. Left to itself, the allocator would soon keep such
    // blocks in its heap, and the memory of every picture would stay with the program.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    if (!wantedScene.empty() && !resources::Source()->Find<Template>("Scenes/" + wantedScene)) {
        throw Error("--scene: there is no built-in scene \"{}\"", wantedScene);
    }
    server::AppConst::LoadSettings();
    // Its pictures are decoded while the window opens, and the first step finds them ready.
    auto decoded = std::make_shared<std::promise<std::shared_ptr<Template>>>();
    entryScene = decoded->get_future();
    dispatcher::RunAsync([decoded] {
        try {
            decoded->set_value(resources::Load<Template>(std::string("Scenes/") + kEntryScene));
        } catch (...) {
            // The scene's own load decodes it again, and reports what is wrong.
            decoded->set_value(nullptr);
        }
    });
    Scene::Load(kEntryScene);
}

void DesktopApp::Step() {
    // Held until the entry scene has taken its pictures.
    const auto decodedEntry = entryScene.valid() ? entryScene.get() : nullptr;
    engine.Step();
    // Start-up is over when the entry scene has made way for the first screen.
    if (!wantedScene.empty() && Scene::Name() != kEntryScene) OpenWanted(std::exchange(wantedScene, {}));
}

void DesktopApp::StepsDue(Clock::time_point& due, Clock::time_point now) {
    for (due = std::max(due, now - (kMaxStepsPerPicture - 1) * kFrame); due <= now && !application::IsQuitting();
         due += kFrame) {
        Step();
    }
}

void DesktopApp::Run(Window& window) {
    // Paced by the clock, since not every display waits for its refresh.
    bool isFirstPicture = true;
    for (auto due = Clock::now(); !application::IsQuitting(); std::this_thread::sleep_until(due)) {
        window.PollEvents();
        StepsDue(due, Clock::now());
        window.Present();
        if (std::exchange(isFirstPicture, false)) {
            engine.OpenSoundDevice();
            // The time that it took is not to be caught up.
            due = Clock::now();
        }
    }
}

}  // namespace pomari::host
