/*
 * Packs files from disk into a new archive, with a fixed date and fixed attributes on each entry
 * so that the output does not depend on the files' own. The map's order sets the order of the
 * entries.
 */
#include "engine/storage/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include <memory>

#include "engine/core/error.h"

namespace pomari {
namespace {

// The DOS date keeps the day in bits 0 to 4, the month in bits 5 to 8 and the years since 1980
// above them, so this is 33.
constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
constexpr zip_uint32_t kPlainFile = static_cast<zip_uint32_t>(S_IFREG | 0644) << 16;

}  // namespace

void WriteZip(const std::string& zipPath, const std::map<std::string, std::string>& pathsByName) {
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), &zip_discard);
    if (!archive || pathsByName.empty())
        throw Error("Cannot write {}{}", zipPath, archive ? ": there are no files" : "");

    for (const auto& [name, path] : pathsByName) {
        zip_source_t* source = zip_source_file(archive.get(), path.c_str(), 0, -1);
        const zip_int64_t index = source ? zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // Only a successful add hands the source over to the archive.
            zip_source_free(source);
            throw Error("Cannot pack {}: {}", path, zip_strerror(archive.get()));
        }
        zip_file_set_dostime(archive.get(), index, 0, kFirstOfJanuary1980, 0);
        zip_file_set_external_attributes(archive.get(), index, 0, ZIP_OPSYS_UNIX, kPlainFile);
    }
    // On failure the archive is still open, and its owner discards it after the message is built.
    if (zip_close(archive.get()) != 0) throw Error("Cannot write {}: {}", zipPath, zip_strerror(archive.get()));
    static_cast<void>(archive.release());  // NOLINT(bugprone-unused-return-value): closing has freed it.
}

}  // namespace pomari
