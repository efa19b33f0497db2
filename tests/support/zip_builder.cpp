/*
 * Builds ZIP archives in memory for tests. MakeZip lays out each header by hand, so it can hold
 * duplicate or odd names, while PackZip sends real files through the engine's writer. ClaimSize
 * then edits the headers of a finished archive in place. The helpers at the top write and read the
 * little-endian numbers that the format uses.
 */
#include "support/zip_builder.h"

#include <cstdint>
#include <stdexcept>

#include "engine/storage/files.h"
#include "engine/storage/zip_writer.h"
#include "support/temp_folder.h"

namespace pomari::test {
namespace {

// Lowest byte first, as ZIP stores numbers: Bytes(0x0314, 2) gives 14 03 in hex. Higher bytes that
// do not fit in the count are dropped.
std::string Bytes(uint64_t value, int count) {
    std::string bytes;
    for (; count > 0; --count, value >>= 8) bytes += static_cast<char>(value);
    return bytes;
}

void Put(std::string& bytes, size_t at, uint64_t value, int count) { bytes.replace(at, count, Bytes(value, count)); }

uint64_t Get(const std::string& bytes, size_t at, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = ~0u;
    for (const char byte : bytes) {
        // Without the cast, a byte from 0x80 up could be negative and flip the upper bits of the
        // sum too.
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
        // This part is the same in both headers. The eight zero bytes include the method, 0 for
        // stored, which is why both sizes are equal. The name's length is written in four bytes to
        // cover the empty extra field's length, so a name must stay below 65536 bytes.
        const std::string description = Bytes(kVersion, 2) + Bytes(0, 8) + Bytes(Crc32(bytes), 4) +
                                        Bytes(bytes.size(), 4) + Bytes(bytes.size(), 4) + Bytes(name.size(), 4);
        // data.size() is the offset of this entry's local header, so the directory record must be
        // made before data grows. The Unix mode belongs in the upper 16 bits of the attributes.
        directory += "PK\1\2" + Bytes(kMadeOnUnix, 2) + description + Bytes(0, 6) + Bytes((type | 0644) << 16, 4) +
                     Bytes(data.size(), 4) + name;
        data += "PK\3\4" + description + name + bytes;
    }
    return data + directory + "PK\5\6" + Bytes(0, 4) + Bytes(entries.size(), 2) + Bytes(entries.size(), 2) +
           Bytes(directory.size(), 4) + Bytes(data.size(), 4) + Bytes(0, 2);
}

std::string PackZip(const std::map<std::string, std::string>& bytesByName) {
    const TempFolder scratch;
    std::map<std::string, std::string> pathsByName;
    // The subfolder keeps an entry called "package.zip" from colliding with the archive itself.
    for (const auto& [name, bytes] : bytesByName) pathsByName[name] = scratch.Write("files/" + name, bytes);
    WriteZip(scratch / "package.zip", pathsByName);
    return files::Read(scratch / "package.zip").value();
}

std::string ClaimSize(std::string zip, std::string_view name, uint32_t size) {
    // The offsets of the size and the name's length in a local header and in a central one.
    constexpr struct {
        std::string_view signature;
        size_t size, nameLength, name;
    } kHeaders[] = {{"PK\3\4", 22, 26, 30}, {"PK\1\2", 24, 28, 46}};
    int changed = 0;
    for (const auto& header : kHeaders) {
        for (size_t at = zip.find(header.signature); at != std::string::npos; at = zip.find(header.signature, at + 1)) {
            // The length comes from the header, so "a" does not match an entry "ab". The check
            // also passes over most signatures that merely occur inside file contents.
            if (zip.compare(at + header.name, Get(zip, at + header.nameLength, 2), name) != 0) continue;
            Put(zip, at + header.size, size, 4);
            ++changed;
        }
    }
    // One entry has a local and a central header. A missing name gives 0 changes and a name used
    // twice gives 4.
    if (changed != 2) throw std::invalid_argument("no single entry of that name");
    return zip;
}

}  // namespace pomari::test
