#pragma once

#include <functional>
#include <unordered_map>

#include "engine/assets/asset_source.h"
#include "engine/core/pending.h"

namespace pomari {

class ZipReader;

/// The assets in a ZIP file, which stays open and is read as they are asked for.
class Bundle final : public AssetSource {
public:
    struct Options {
        /// The folder of the archive that paths start from, ending in "/".
        std::string root;
        /// Gives the source for what the bundle lacks, on whichever thread loads. None means the built-in assets.
        std::function<std::shared_ptr<AssetSource>()> fallback;
    };

    /// Throws an `Error` that names the file when it is missing or damaged.
    Bundle(const std::string& path, Options options);
    ~Bundle() override;

    /// Opens the file on a worker.
    static Pending<std::shared_ptr<Bundle>> OpenAsync(std::string path, Options options = {});
    /// How many bundles are open in the process.
    static int OpenCount();

    std::optional<std::string> Read(const std::string& file) const override;
    bool IsOpen() const;
    /// Closes the file and gives out no more assets. Those in use are freed with their last user.
    void Unload();

private:
    std::shared_ptr<AssetSource> Fallback() const override;

    const Options options;
    mutable std::mutex archiveMutex;
    std::unique_ptr<ZipReader> archive;
    std::unordered_map<std::string, size_t> entryOf;
};

}  // namespace pomari
