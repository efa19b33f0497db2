#include "loading/caches/resources_util.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/registry/type_info.h"
#include "loading/caches/asset_bundle_manager.h"

namespace pomari::loading {
namespace {

std::shared_ptr<Asset> LoadOfClass(const TypeInfo& type, const std::string& path) {
    return ResourcesUtil::Load(type.RequireAssetKind(), path);
}

const Registration<ResourcesUtil, Object> kRegistration("ResourcesUtil", [](auto& type) {
    type.Function("Load", &LoadOfClass, {"type", "path"});
});

}  // namespace

std::shared_ptr<Asset> ResourcesUtil::Load(const AssetKind& kind, const std::string& path) {
    std::shared_ptr<Asset> asset;
    Guard([&] {
        if (const auto bundle = AssetBundleManager::Current()) asset = bundle->FindOwn(kind, path);
        if (!asset) throw Error("The resource bundle has no asset \"{}\"", path);
    });
    return asset;
}

}  // namespace pomari::loading
