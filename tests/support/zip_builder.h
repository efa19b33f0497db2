#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pomari::test {

struct ZipEntry {
    std::string name;
    std::string bytes;
    mode_t type = S_IFREG;
};

/// The bytes of an uncompressed ZIP file with exactly these entries, however hostile.
std::string MakeZip(const std::vector<ZipEntry>& entries);
/// The bytes of a ZIP file as the packer writes it: compressed, one entry for each name.
std::string PackZip(const std::map<std::string, std::string>& bytesByName);
/// Makes both headers of an entry claim another unpacked size, as a hostile archive does.
std::string ClaimSize(std::string zip, std::string_view name, uint32_t size);

}  // namespace pomari::test
