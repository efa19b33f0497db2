#include "engine/storage/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace pomari::files {
namespace {

using File = std::unique_ptr<FILE, decltype([](FILE* file) { std::fclose(file); })>;

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    struct stat status{};
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(status.st_size, '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

void WriteByRename(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".temp";
    const File file(std::fopen(temporary.c_str(), "wbe"));
    if (file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
        std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
        std::rename(temporary.c_str(), path.c_str()) == 0) {
        return;
    }
    const int reason = errno;
    std::remove(temporary.c_str());
    throw std::system_error(reason, std::generic_category(), "Cannot write " + path);
}

}  // namespace pomari::files
