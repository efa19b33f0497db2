#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace pomari {

/// An open ZIP file, for one thread at a time. Throws an `Error` that names the file when it is missing or damaged.
class ZipReader {
public:
    struct Entry {
        enum class Kind { File, Folder, Other };  ///< `Other` is a link or a device.

        std::string name;  ///< As the archive has it, taken as UTF-8. Check it before it becomes a path.
        Kind kind;
        uint64_t index;
        uint64_t size;  ///< What the archive claims the data to be, unpacked. Nothing may give more.
    };

    explicit ZipReader(std::string path);

    /// In the order of the archive.
    const std::vector<Entry>& Entries() const { return entries; }
    /// Hands an entry's data over piece by piece. A wrong checksum or data that ends short of the entry's `size` throws
    /// after the last piece (the library finds both), and a piece beyond its `size` throws before it is handed over.
    void Read(const Entry& entry, const std::function<void(std::string_view)>& take);

private:
    std::string path;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::vector<Entry> entries;
    std::string buffer;
};

}  // namespace pomari
