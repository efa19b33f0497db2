#include "loading/caches/scene_bundle_manager.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "loading/caches/asset_bundle_manager.h"
#include "loading/messenger.h"
#include "loading/msg_const.h"

namespace pomari::loading {

bool SceneBundleManager::CheckCompleteList(const std::vector<std::string>& pathList) const {
    return std::ranges::all_of(pathList, [this](const std::string& path) { return CheckComplete(path); });
}

Routine SceneBundleManager::LoadSceneBundle(std::vector<std::string> scenePathList) {
    std::optional<std::string> failed;
    for (const std::string& path : scenePathList) {
        if (CheckComplete(path)) continue;
        if (const auto bundle = co_await Open(path, {.fallback = &AssetBundleManager::Current})) {
            Scene::AddSource(bundle);
        } else if (!failed) {
            failed = path;
        }
    }
    const std::string last = scenePathList.empty() ? std::string() : scenePathList.back();
    Messenger<std::string>::Broadcast(failed ? MsgConst::LoadSceneBundleFail : MsgConst::LoadSceneBundleComplete,
                                      failed.value_or(last));
}

}  // namespace pomari::loading
