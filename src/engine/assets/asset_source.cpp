/*
 * Finds decoded assets by kind and path. A lookup turns the path into file names, asks the map of
 * loaded assets, then reads and decodes the file, and goes on to the fallback source when nothing
 * was found. The map holds weak pointers, so an asset lives only as long as its users. The mutex
 * guards that map alone and is released before any read or decode.
 */
#include "engine/assets/asset_source.h"

#include <algorithm>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pomari {
namespace {

/// Notes the file that this thread is decoding, so that a file that leads back to itself is an error.
class Decoding {
public:
    // Throws before the entry is pushed. The destructor does not run for a failed constructor, so
    // pushes and pops stay in balance.
    Decoding(const AssetSource& source, std::type_index type, const std::string& file) {
        Entry entry{&source, type, file};
        if (std::ranges::find(open, entry) != open.end()) throw Error("refers to itself");
        open.push_back(std::move(entry));
    }
    ~Decoding() { open.pop_back(); }

    /// Whether no further file is being decoded on this thread, which would have this one's error in its own.
    static bool IsOutermost() { return open.empty(); }

private:
    using Entry = std::tuple<const AssetSource*, std::type_index, std::string>;
    // One list per thread: two threads that decode the same file at once do not look like a cycle.
    static inline thread_local std::vector<Entry> open;
};

std::shared_ptr<AssetSource> builtIn;

}  // namespace

std::shared_ptr<Asset> AssetSource::Find(const AssetKind& kind, const std::string& path) {
    // A damaged file throws here, so the fallback stands in only for a missing one.
    if (auto asset = FindOwn(kind, path)) return asset;
    const auto next = Fallback();
    return next ? next->Find(kind, path) : nullptr;
}

std::shared_ptr<Asset> AssetSource::FindOwn(const AssetKind& kind, const std::string& path) {
    for (const std::string_view extension : kind.extensions) {
        // With the extensions ".json" and ".txt", "a" tries "a.json", then "a.txt"; "a.json" tries
        // "a.json", then "a.json.txt". The first file that exists wins.
        const std::string name = path.substr(0, path.size() - (path.ends_with(extension) ? extension.size() : 0));
        if (auto asset = FindFile(kind, name, name + std::string(extension))) return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetSource::Require(const AssetKind& kind, const std::string& path) {
    auto asset = Find(kind, path);
    if (!asset) throw Error("no such asset: \"{}\"", path);
    return asset;
}

std::shared_ptr<Asset> AssetSource::Load(const AssetKind& kind, const std::string& path) {
    std::shared_ptr<Asset> asset;
    Guard([&] { asset = Require(kind, path); });
    return asset;
}

std::shared_ptr<Asset> AssetSource::FindFile(const AssetKind& kind, const std::string& name, const std::string& file) {
    const Key key{kind.type, file};
    {
        const std::lock_guard lock(mutex);
        if (const auto found = loaded.find(key); found != loaded.end()) {
            // The lock fails once the last user is gone; the file is then decoded again.
            if (auto asset = found->second.lock()) return asset;
        }
    }
    auto bytes = Read(file);
    if (!bytes) return nullptr;

    // Decoded outside the lock: it is slow, and may load further assets.
    std::shared_ptr<Asset> asset;
    try {
        const Decoding decoding(*this, kind.type, file);
        asset = kind.decode({*this, name, std::move(*bytes)});
    } catch (const std::exception& error) {
        // `decoding` is already popped here, so only the outermost file adds the owner: "Level 21:
        // a.json: b.ogg: reason".
        throw Error("{}", NamingOwner(Format("{}: {}", file, error.what())));
    }
    asset->name = name;
    const std::lock_guard lock(mutex);
    // Assigned, not emplaced, because an expired pointer may still sit under this key.
    loaded[key] = asset;
    return asset;
}

std::string AssetSource::NamingOwner(std::string_view error) const {
    const std::string owner = Decoding::IsOutermost() ? Owner() : std::string();
    return owner.empty() ? std::string(error) : Format("{}: {}", owner, error);
}

AssetBudget::Share AssetSource::TakeFromBudget(uint64_t bytes) const {
    const auto budget = Budget();
    return budget ? budget->Take(bytes) : AssetBudget::Share();
}

void AssetSource::ForgetLoaded() {
    const std::lock_guard lock(mutex);
    loaded.clear();
}

std::optional<std::string> FolderSource::Read(const std::string& file) const {
    // The added slash also catches a leading "..": "../x" becomes "/../x", while "a..b" passes. A
    // refused path counts as missing.
    if (("/" + file).find("/../") != std::string::npos || file.find('\0') != std::string::npos) return std::nullopt;
    return files::Read(folder + "/" + file);
}

const std::shared_ptr<AssetSource>& resources::Source() { return builtIn; }
void resources::SetSource(std::shared_ptr<AssetSource> source) { builtIn = std::move(source); }

}  // namespace pomari
