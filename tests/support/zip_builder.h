#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace pomari::test {

struct ZipEntry {
    std::string name;
    std::string bytes;
    mode_t type = S_IFREG;
};

/// The bytes of an uncompressed ZIP file with exactly these entries, however hostile.
std::string MakeZip(const std::vector<ZipEntry>& entries);

}  // namespace pomari::test
