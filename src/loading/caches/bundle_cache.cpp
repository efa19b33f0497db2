#include "loading/caches/bundle_cache.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "packages/path_helper.h"

namespace pomari::loading {
namespace {

// The folders that a level's and a module item's files lie in are named by their ids.
constexpr std::string_view kLevelFolder = "Game";
constexpr std::string_view kItemFolder = "Item";

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(slash + 1);
}

std::optional<int> IdIn(std::string_view folder, std::string_view prefix) {
    return folder.starts_with(prefix) ? ParseInt(folder.substr(prefix.size())) : std::nullopt;
}

/// What a bundle belongs to, read from the folders that it lies in: "Level 21" below "Levels/Game21/", "AppRecommend
/// item 5" below "AppRecommend/Item5/". Empty for any other path.
std::string OwnerOf(const std::string& path) {
    const std::vector<std::string> folders = Split(path, '/');
    // From the inside out, and never the file itself.
    for (size_t at = folders.size() - 1; at-- > 1;) {
        const std::string& parent = folders[at - 1];
        if (const auto id = IdIn(folders[at], kLevelFolder); id && parent == packages::PathHelper::LevelGameDirectory)
            return Format("Level {}", *id);
        if (const auto id = IdIn(folders[at], kItemFolder); id && !parent.empty())
            return Format("{} item {}", parent, *id);
    }
    return {};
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
    options.owner = OwnerOf(path);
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
