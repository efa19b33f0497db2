#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/assets/asset_source.h"
#include "engine/core/pending.h"

namespace pomari {

class ZipReader;

/// The assets in a ZIP file, which stays open and is read as they are asked for.
class Bundle final : public AssetSource {
public:
    /// The most that one entry may hold unpacked. The largest asset of the content is far below it; an entry that
    /// claims more is refused before any memory is taken for it, so that a damaged bundle cannot use up a device's
    /// memory.
    static constexpr uint64_t kMaxEntrySize = uint64_t{64} << 20;

    struct Options {
        /// The folder of the archive that paths start from, ending in "/".
        std::string root;
        /// What the bundle belongs to, such as "Level 21". Its errors begin with it, since a file's path alone does not
        /// say which lesson a child could not open. The bundles of one owner share an `AssetBudget`; one without an
        /// owner has a budget of its own.
        std::string owner;
        /// Gives the source for what the bundle lacks, on whichever thread loads. None means the built-in assets.
        std::function<std::shared_ptr<AssetSource>()> fallback;
    };

    /// Throws an `Error` that names the owner and the file when it is missing or damaged.
    Bundle(const std::string& path, Options options);
    ~Bundle() override;

    /// Opens the file on a worker.
    static Pending<std::shared_ptr<Bundle>> OpenAsync(std::string path, Options options = {});
    /// How many bundles are open in the process.
    static int OpenCount();

    /// Throws an `Error` that names the owner and the file when the entry is damaged or claims more than
    /// `kMaxEntrySize`.
    std::optional<std::string> Read(const std::string& file) const override;
    bool IsOpen() const;
    /// Closes the file and gives out no more assets. Those in use are freed with their last user.
    void Unload();

private:
    std::shared_ptr<AssetSource> Fallback() const override;
    std::string Owner() const override { return options.owner; }
    std::shared_ptr<AssetBudget> Budget() const override { return budget; }

    const std::string path;
    const Options options;
    /// Shared with the other bundles of the same owner.
    const std::shared_ptr<AssetBudget> budget;
    mutable std::mutex archiveMutex;
    std::unique_ptr<ZipReader> archive;
    std::unordered_map<std::string, size_t> entryOf;
};

}  // namespace pomari
