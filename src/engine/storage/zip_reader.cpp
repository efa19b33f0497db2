/*
 * Opens an archive, lists its entries once in the constructor, and unpacks them on demand through
 * one buffer that the reads share. Entries carry the index that libzip gave them, and Read uses it
 * to find the data again. Failures leave as exceptions, and the owning pointers then close
 * whatever was open.
 */
#include "engine/storage/zip_reader.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/core/error.h"

namespace pomari {
namespace {

constexpr size_t kBufferSize = 256 * 1024;

std::string Describe(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

ZipReader::Entry::Kind KindOf(zip* archive, uint64_t index, std::string_view name) {
    using enum ZipReader::Entry::Kind;
    if (name.ends_with('/')) return Folder;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // For an archive made on Unix, the upper 16 bits of the attributes are the file mode:
    // 0x81A40000 gives 0x81A4, a regular file with mode 0644. Without a Unix mode the type is 0,
    // which counts as a plain file.
    const mode_t type = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
    return type == 0 || type == S_IFREG ? File : Other;
}

}  // namespace

ZipReader::ZipReader(std::string file) : path(std::move(file)), archive(nullptr, &zip_discard), buffer(kBufferSize, 0) {
    int code = 0;
    archive.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
    if (!archive) throw Error("Cannot open {}: {}", path, Describe(code));

    const auto count = static_cast<uint64_t>(zip_get_num_entries(archive.get(), 0));
    for (uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive.get(), index, ZIP_FL_ENC_RAW, &status) != 0 || !(status.valid & ZIP_STAT_NAME) ||
            !(status.valid & ZIP_STAT_SIZE)) {
            throw Error("Cannot read {}: {}", path, zip_strerror(archive.get()));
        }
        entries.push_back({status.name, KindOf(archive.get(), index, status.name), index, status.size});
    }
}

void ZipReader::Read(const Entry& entry, const std::function<void(std::string_view)>& take) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), entry.index, 0),
                                                                  &zip_fclose);
    if (!file) throw Error("Cannot read {} in {}: {}", entry.name, path, zip_strerror(archive.get()));
    uint64_t left = entry.size;
    // A count of 0 ends the loop, while -1 enters it and must be caught before the cast below
    // turns it into a huge size.
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0) throw Error("Cannot read {} in {}: {}", entry.name, path, zip_file_strerror(file.get()));
        // The size in the header is all that a reader can plan for, so a header that lies must not fill a disk.
        if (static_cast<uint64_t>(count) > left)
            throw Error("The entry \"{}\" in {} holds more than the {} bytes it claims", entry.name, path, entry.size);
        left -= count;
        // The view points into the shared buffer, which the next read overwrites, so the receiver
        // must copy what it wants to keep.
        take({buffer.data(), static_cast<size_t>(count)});
    }
}

}  // namespace pomari
