/*
 * Turns the screen to portrait, has the host open the web address, and waits for the GoBack
 * message, which restores the old orientation before the next scene loads.
 */
#include "promotion/gift_ctl.h"

#include "engine/platform/host.h"
#include "engine/scene/scene.h"
#include "loading/package_scene_helper.h"
#include "shell/application_util.h"

namespace pomari::promotion {
namespace {

using shell::ApplicationUtil;

const Registration<GiftCtl, SceneScript> kRegistration("GiftCtl");

}  // namespace

void GiftCtl::Describe(Type<GiftCtl>& type) { type.Method("GoBack", &GiftCtl::GoBack); }

void GiftCtl::OnStart() {
    mOrientation = std::exchange(screen::orientation, screen::Orientation::Portrait);
    if (const auto host = Host::Current()) host->Call("ShowX5Webview", {ApplicationUtil::webviewUrl});
}

void GiftCtl::GoBack(const std::string& /*msg*/) {
    screen::orientation = mOrientation;
    // With no return scene named, the main scene is the fallback.
    if (ApplicationUtil::GoBackForWeb.empty()) return loading::PackageSceneHelper::LoadMainScene();
    Scene::Load(ApplicationUtil::GoBackForWeb);
}

}  // namespace pomari::promotion
