#include "support/zip_builder.h"

#include <cstdint>

namespace pomari::test {
namespace {

std::string Bytes(uint64_t value, int count) {
    std::string bytes;
    for (; count > 0; --count, value >>= 8) bytes += static_cast<char>(value);
    return bytes;
}

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

}  // namespace

std::string MakeZip(const std::vector<ZipEntry>& entries) {
    constexpr int kVersion = 20;
    constexpr int kMadeOnUnix = 0x0300 | kVersion;
    std::string data;
    std::string directory;
    for (const auto& [name, bytes, type] : entries) {
        const std::string description = Bytes(kVersion, 2) + Bytes(0, 8) + Bytes(Crc32(bytes), 4) +
                                        Bytes(bytes.size(), 4) + Bytes(bytes.size(), 4) + Bytes(name.size(), 4);
        directory += "PK\1\2" + Bytes(kMadeOnUnix, 2) + description + Bytes(0, 6) + Bytes((type | 0644) << 16, 4) +
                     Bytes(data.size(), 4) + name;
        data += "PK\3\4" + description + name + bytes;
    }
    return data + directory + "PK\5\6" + Bytes(0, 4) + Bytes(entries.size(), 2) + Bytes(entries.size(), 2) +
           Bytes(directory.size(), 4) + Bytes(data.size(), 4) + Bytes(0, 2);
}

}  // namespace pomari::test
