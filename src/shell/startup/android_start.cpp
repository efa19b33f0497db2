/*
 * Decides where the entry scene leads: to a first screen, to `MoreScene`, or out of the app.
 * `OnCreate` takes over the host's data, and `OnStart` chooses the path from the load style and
 * from `state`, which is static and so outlasts this object when the scene is loaded again. On the
 * way out, the clean-up is started before the host is told to finish its activity.
 */
#include "shell/startup/android_start.h"

#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/platform/screen.h"
#include "loading/app_domain_bll.h"
#include "loading/caches/asset_bundle_manager.h"
#include "loading/caches/scene_bundle_manager.h"
#include "loading/caches/skeleton_preload.h"
#include "packages/level_res_service.h"
#include "server/app_const.h"
#include "server/level_service.h"
#include "server/membership.h"
#include "server/progress_service.h"
#include "server/user_service.h"
#include "shell/game_manager.h"

namespace pomari::shell {
namespace {

const Registration<AndroidStart, AndroidBridgeBehaviour> kRegistration("AndroidStart");

constexpr float kSplashSeconds = 1;
constexpr int kFamilyListStyle = 1;
constexpr int kNoCategory = -1;

using server::AppConst;

screen::Orientation OrientationFor(const std::string& brand) {
    // Both fragments must occur in the text, in either order. With only one of them, the screen
    // may still turn between the two landscape directions.
    const bool isFixed = brand.find("BBK") != std::string::npos && brand.find("K5") != std::string::npos;
    return isFixed ? screen::Orientation::LandscapeLeft : screen::Orientation::EitherLandscape;
}

void DropServices() {
    loading::AssetBundleManager::DestoryInstance();
    loading::SceneBundleManager::DestoryInstance();
    server::ProgressService::DestoryInstance();
    server::UserService::DestoryInstance();
    packages::LevelResService::DestoryInstance();
    server::LevelService::DestoryInstance();
    server::Membership::DestoryInstance();
    loading::AppDomainBll::DestoryInstance();
}

}  // namespace

void AndroidStart::OnCreate() {
    if (const auto activity = Host::Current()) {
        Guard([&] { AppConst::IsUpLoadException = activity->Call("isNeedUpLoadException", {}) == "true"; });
    }
    // On a later visit `loadStyle` keeps its initial 0, so `OnStart` cannot take the `MoreScene`
    // path and goes on to `Finish`.
    if (state != State::Starting) return;
    loadStyle = SetUserInfo();
    screen::orientation = OrientationFor(AppConst::DeviceBrand);
}

void AndroidStart::OnStart() {
    // This path leaves `state` at `Starting`, so the next visit to the entry scene still reads the
    // host's data and can open the first screen.
    if (loadStyle == kFamilyListStyle) {
        GameManager::EnsureExists();
        Scene::Load("MoreScene");
    } else {
        // The method is chosen now, not when the delay ends.
        After(kSplashSeconds,
              {this, state == State::Starting ? &AndroidStart::OpenFirstScreen : &AndroidStart::Finish});
    }
}

void AndroidStart::OpenFirstScreen() {
    state = State::Started;
    const int categoryId = InvokeAndroidField("category_id");
    // The id is stored before the level scene is requested. An id of 3 is stored and opens
    // `LevelScene`; -1 leaves the service's category alone and opens `SchoolScene`.
    if (categoryId != kNoCategory) server::LevelService::getInstance().CategoryId = categoryId;
    mAsyncOperation = Scene::LoadAsync(categoryId == kNoCategory ? "SchoolScene" : "LevelScene");
}

void AndroidStart::Finish() {
    RemoveResources();
    InvokeAndroidMethod("finishActivity", "", false);
}

// Not a routine: no further frame may come, but queued work is finished before the program ends.
void AndroidStart::RemoveResources() {
    loading::skeleton_preload::ClearFactory("MainLoadingSceneBehaviour_RemoveResources_RunAsync异常", [] {
        Guard(&DropServices, "MainLoadingSceneBehaviour_RemoveResources_QueueOnMainThread异常");
    });
}

}  // namespace pomari::shell
