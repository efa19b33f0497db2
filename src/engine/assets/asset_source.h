#pragma once

#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <typeindex>

#include "engine/assets/asset.h"

namespace pomari {

/// How one kind of asset is found and decoded.
struct AssetKind {
    std::type_index type;
    std::span<const char* const> extensions;
    std::shared_ptr<Asset> (*decode)(const AssetFile& file);

    template <class T>
    static AssetKind Of() {
        return {typeid(T), T::kExtensions,
                [](const AssetFile& file) -> std::shared_ptr<Asset> { return T::Decode(file); }};
    }
};

/// A place that assets come from, such as a folder or a bundle. A path is written with or without its extension.
/// An asset that is still in use is handed out again instead of being decoded twice. Any thread may load.
class AssetSource {
public:
    /// What this source lacks is looked for in `fallback`.
    explicit AssetSource(std::shared_ptr<AssetSource> fallback = nullptr) : fallback(std::move(fallback)) {}
    virtual ~AssetSource() = default;

    /// The bytes of one of this source's own files.
    virtual std::optional<std::string> Read(const std::string& file) const = 0;

    /// Null when there is no such asset. Throws an `Error` that names the file when it is damaged.
    std::shared_ptr<Asset> Find(const AssetKind& kind, const std::string& path);
    /// The same without the fallback.
    std::shared_ptr<Asset> FindOwn(const AssetKind& kind, const std::string& path);
    /// Throws when the asset is missing, too.
    std::shared_ptr<Asset> Require(const AssetKind& kind, const std::string& path);
    /// Logs an error and gives null when the asset is missing or damaged.
    std::shared_ptr<Asset> Load(const AssetKind& kind, const std::string& path);

    /// The error's text with the owner in front, unless it is on its way into the error of a file that is being decoded
    /// on this thread, which names the owner itself: so the owner is named once, for a read as for a decode.
    std::string NamingOwner(std::string_view error) const;

    /// Takes the decoded size of one of its assets from its owner's budget, before the asset is decoded; the asset
    /// keeps the share. Throws when that would pass the budget. The app's own assets have no budget.
    AssetBudget::Share TakeFromBudget(uint64_t bytes) const;

    template <class T>
    std::shared_ptr<T> Find(const std::string& path) {
        return std::static_pointer_cast<T>(Find(AssetKind::Of<T>(), path));
    }
    template <class T>
    std::shared_ptr<T> Require(const std::string& path) {
        return std::static_pointer_cast<T>(Require(AssetKind::Of<T>(), path));
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(AssetKind::Of<T>(), path));
    }

protected:
    virtual std::shared_ptr<AssetSource> Fallback() const { return fallback; }
    /// What the source belongs to, such as a level, which a damaged asset's error begins with. Empty for the app's own.
    virtual std::string Owner() const { return {}; }
    /// What the pictures and sounds decoded from it take from; none for the app's own.
    virtual std::shared_ptr<AssetBudget> Budget() const { return nullptr; }
    /// Stops handing out the assets that are still in use.
    void ForgetLoaded();

private:
    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<Asset> FindFile(const AssetKind& kind, const std::string& name, const std::string& file);

    std::shared_ptr<AssetSource> fallback;
    std::mutex mutex;
    std::map<Key, std::weak_ptr<Asset>> loaded;
};

/// The files below one folder. A path cannot lead out of it.
class FolderSource : public AssetSource {
public:
    explicit FolderSource(std::string folder, std::shared_ptr<AssetSource> fallback = nullptr)
        : AssetSource(std::move(fallback)), folder(std::move(folder)) {}

    std::optional<std::string> Read(const std::string& file) const override;

private:
    std::string folder;
};

/// The assets that are built into the app.
namespace resources {

const std::shared_ptr<AssetSource>& Source();
void SetSource(std::shared_ptr<AssetSource> source);

/// Logs an error and gives null when the asset is missing or damaged.
template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return Source()->Load<T>(path);
}

}  // namespace resources
}  // namespace pomari
