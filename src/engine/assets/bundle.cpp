/*
 * Serves assets out of a ZIP archive. The constructor opens it and maps file names to entry
 * positions, and `Read` looks a name up below the root and unpacks it. `archiveMutex` guards both
 * the reader and the map; they are emptied together, so a read after `Unload` finds no entry and
 * never reaches the null reader.
 */
#include "engine/assets/bundle.h"

#include <atomic>

#include "engine/core/dispatcher.h"
#include "engine/core/error.h"
#include "engine/storage/zip_reader.h"

namespace pomari {
namespace {

// Atomic, since `OpenAsync` constructs bundles on workers.
std::atomic<int> openCount = 0;

/// Runs `work`, and puts the bundle's owner in front of the `Error` that it throws.
template <class Work>
void NamingOwnerOf(const Bundle& bundle, const Work& work) {
    try {
        work();
    } catch (const Error& error) {
        throw Error("{}", bundle.NamingOwner(error.what()));
    }
}

}  // namespace

// The budget is chosen by `this->options`, as the parameter has been moved from by then. The count
// rises last, so a constructor that throws leaves it unchanged.
Bundle::Bundle(const std::string& path, Options options)
    : path(path),
      options(std::move(options)),
      // A bundle of no known owner has a budget of its own.
      budget(this->options.owner.empty() ? std::make_shared<AssetBudget>() : AssetBudget::Of(this->options.owner)) {
    NamingOwnerOf(*this, [&] { archive = std::make_unique<ZipReader>(path); });
    const auto& entries = archive->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Of several entries with one name, the first is kept.
        if (entries[i].kind == ZipReader::Entry::Kind::File) entryOf.emplace(entries[i].name, i);
    }
    ++openCount;
}

Bundle::~Bundle() { Unload(); }

Pending<std::shared_ptr<Bundle>> Bundle::OpenAsync(std::string path, Options options) {
    return RunOnWorker(
        [path = std::move(path), options = std::move(options)] { return std::make_shared<Bundle>(path, options); });
}

int Bundle::OpenCount() { return openCount; }

std::optional<std::string> Bundle::Read(const std::string& file) const {
    // Held until the entry is unpacked, so that `Unload` cannot destroy the reader in the middle
    // of a read.
    const std::lock_guard lock(archiveMutex);
    // Joined without a separator, which is why the root must end in "/".
    const auto found = entryOf.find(options.root + file);
    if (found == entryOf.end()) return std::nullopt;
    const ZipReader::Entry& entry = archive->Entries()[found->second];
    std::string bytes;
    NamingOwnerOf(*this, [&] {
        if (entry.size > kMaxEntrySize) {
            throw Error("The entry \"{}\" in {} claims {} bytes, more than the {} that a bundle's entry may hold",
                        entry.name, path, entry.size, kMaxEntrySize);
        }
        // Taken once: the reader gives exactly the claimed size, or throws.
        bytes.reserve(entry.size);
        archive->Read(entry, [&](std::string_view piece) { bytes += piece; });
    });
    return bytes;
}

bool Bundle::IsOpen() const {
    const std::lock_guard lock(archiveMutex);
    return archive != nullptr;
}

void Bundle::Unload() {
    const std::lock_guard lock(archiveMutex);
    // The exchange lets the destructor follow an explicit `Unload` without counting the bundle
    // down twice.
    if (std::exchange(archive, nullptr)) --openCount;
    entryOf.clear();
    // Takes the base's mutex inside `archiveMutex`. The reverse order does not occur, because
    // `FindFile` calls `Read` with its mutex released.
    ForgetLoaded();
}

std::shared_ptr<AssetSource> Bundle::Fallback() const {
    const auto source = options.fallback ? options.fallback() : nullptr;
    return source ? source : resources::Source();
}

}  // namespace pomari
