/*
 * Wraps a scene name in a `LoadPackageSceneCtrl` and hands it to `LoadingCtrl`, which begins it
 * later.
 */
#include "loading/package_scene_helper.h"

#include "loading/items/load_package_scene_ctrl.h"
#include "loading/loading_ctrl.h"

namespace pomari::loading {

void PackageSceneHelper::LoadScene(const std::string& sceneName, bool clearResource) {
    const auto item = std::make_shared<LoadPackageSceneCtrl>();
    item->sceneName = sceneName;
    // `NoAddBackButton` keeps its default of true, so the scene opens without one.
    item->clearResources = clearResource;
    LoadingCtrl::getInstance().GoLoadingOnly(item);
}

void PackageSceneHelper::GoLoading() { LoadingCtrl::getInstance().GoLoading(); }

}  // namespace pomari::loading
