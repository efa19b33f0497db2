#include "loading/caches/bundle_cache.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace pomari::loading {
namespace {

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(slash + 1);
}

}  // namespace

void BundleCache::Remove() {
    for (const auto& [path, bundle] : std::exchange(bundles, {})) bundle->Unload();
    dicFileName.clear();
}

void BundleCache::Remove(const std::string& fileName) {
    const auto indexed = dicFileName.extract(fileName);
    if (!indexed) return;
    if (const auto cached = bundles.extract(indexed.mapped())) cached.mapped()->Unload();
}

std::shared_ptr<Bundle> BundleCache::Find(const std::string& path) const {
    const auto found = bundles.find(path);
    return found != bundles.end() && found->second->IsOpen() ? found->second : nullptr;
}

RoutineOf<std::shared_ptr<Bundle>> BundleCache::Open(std::string path, Bundle::Options options) {
    const std::string fileName = FileNameOf(path);
    Remove(fileName);
    std::shared_ptr<Bundle> bundle;
    try {
        bundle = co_await Bundle::OpenAsync(path, std::move(options));
    } catch (const Error& error) {
        log::Error("{}", error.what());
        co_return nullptr;
    }
    bundles[path] = bundle;
    dicFileName[fileName] = path;
    co_return bundle;
}

}  // namespace pomari::loading
