// Takes a text as a downloaded package: checks it against its name, unpacks it, and reads it as a bundle.

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "engine/storage/zip_reader.h"
#include "fuzz/accepts.h"
#include "packages/file_util.h"
#include "packages/q_etag.h"

namespace {

using namespace pomari;
using packages::FileUtil;
namespace fs = std::filesystem;

/// A folder of its own for the whole run: each input is unpacked into "level" beside its ZIP.
const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string path = (fs::temp_directory_path() / "pomari-fuzz-XXXXXX").string();
        if (!mkdtemp(path.data())) std::abort();
        std::atexit([] { fs::remove_all(Folder()); });
        return fs::path(path);
    }();
    return folder;
}

void Check(bool condition) {
    if (!condition) std::abort();
}

/// Nothing but the package and what came out of it, and no links.
void CheckNothingEscaped(const fs::path& zip, const fs::path& level) {
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
        Check(entry.path() == zip || entry.path() == level);
    }
    if (!fs::exists(level)) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(level)) {
        Check(!entry.is_symlink() && (entry.is_regular_file() || entry.is_directory()));
    }
}

void ReadAsBundle(const std::string& zip) {
    fuzz::Accepts<Error>([&] {
        const Bundle bundle(zip, {});
        const ZipReader archive(zip);
        for (const ZipReader::Entry& entry : archive.Entries()) {
            if (entry.kind == ZipReader::Entry::Kind::File) fuzz::Accepts<Error>([&] { bundle.Read(entry.name); });
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fs::path download = Folder() / "download.zip";
    files::Write(download, bytes);
    // Only the exact ETag passes as the name.
    Check(!FileUtil::CheckZipMd5(download));
    const fs::path zip = Folder() / (packages::QETag::CalcHash(download) + ".zip");
    fs::rename(download, zip);
    Check(FileUtil::CheckZipMd5(zip));

    const fs::path level = Folder() / "level";
    // Besides damaged archives, the files of a hostile one may be refused.
    fuzz::Accepts<std::exception>([&] { FileUtil::Upzip(zip, level); });
    CheckNothingEscaped(zip, level);
    ReadAsBundle(zip);

    fs::remove_all(level);
    fs::remove(zip);
    return 0;
}
