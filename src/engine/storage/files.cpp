/*
 * Reads, writes and rearranges files and folders with POSIX calls and the standard library.
 * Changes run through `Perform`, which asks the fault hook first and turns a failure into a
 * `std::system_error` that names the operation and the path. `Writer` owns one open descriptor,
 * and both whole-file writes are built on it. Shared between threads are the hooks, under one
 * mutex, and the table of turns that keeps writers of one path apart.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/core/text.h"

namespace pomari::files {
namespace {

using File = std::unique_ptr<FILE, decltype([](FILE* file) { std::fclose(file); })>;

// Indexed by `Operation`, so the order must match that enumeration.
constexpr const char* kVerbs[] = {"open", "write", "flush", "close", "rename", "delete", "create"};
// The process's umask takes away from these permissions when a file is created.
constexpr mode_t kFileMode = 0666;

// Guards both hooks below.
std::mutex hookMutex;
FaultHook faultHook;
FreeSpaceHook freeSpaceHook;

/// Writers of one file share its temporary file, so they take turns. Writers of other files do not wait.
std::shared_ptr<std::mutex> TurnToWrite(const std::string& path) {
    static std::mutex mutex;
    // Holds weak pointers, so a path's mutex lives only as long as some writer holds or awaits it.
    // Expired entries are erased on each call, which keeps the table from growing with every path
    // ever written.
    static std::map<std::string, std::weak_ptr<std::mutex>> turns;
    const std::lock_guard lock(mutex);
    std::erase_if(turns, [](const auto& turn) { return turn.second.expired(); });
    std::weak_ptr<std::mutex>& turn = turns[path];
    auto shared = turn.lock();
    if (!shared) turn = shared = std::make_shared<std::mutex>();
    return shared;
}

// The hook runs with the mutex held, which is not recursive: a hook must neither set a hook nor
// change the disk through these functions.
int InjectedFault(Operation operation, const std::string& path) {
    const std::lock_guard lock(hookMutex);
    return faultHook ? faultHook(operation, path) : 0;
}

/// Every change of the disk goes through here. `change` gives false, and leaves `errno` set, when it fails.
template <class Change>
void Perform(Operation operation, const std::string& path, Change change) {
    // An injected fault takes the place of the change, which then does not run at all.
    int reason = InjectedFault(operation, path);
    if (reason == 0 && !change()) reason = errno;
    if (reason == 0) return;
    throw std::system_error(reason, std::generic_category(),
                            std::string("Cannot ") + kVerbs[static_cast<int>(operation)] + " " + path);
}

// Carries the error code of a `std::filesystem` call over to `errno`, where `Perform` looks for
// the reason.
bool Succeeded(const std::error_code& failure) {
    errno = failure.value();
    return !failure;
}

}  // namespace

bool IsPlainName(std::string_view name) {
    // The length is spelled out because a view made from the bare literal would end before the
    // NUL.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

bool IsPlainPath(std::string_view path) { return std::ranges::all_of(Split(path, '/'), IsPlainName); }

bool IsFile(const std::string& path) { return Size(path).has_value(); }

bool IsFolder(const std::string& path) {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<int64_t> Size(const std::string& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status.st_size;
}

uint64_t FreeSpace(const std::string& path) {
    {
        // The inner scope releases the mutex before the file system is asked, which may be slow.
        const std::lock_guard lock(hookMutex);
        if (freeSpaceHook) return freeSpaceHook(path);
    }
    // A folder that is yet to be made will lie on the file system of the nearest one that is there.
    std::filesystem::path existing = path;
    while (!std::filesystem::exists(existing) && existing.has_relative_path()) existing = existing.parent_path();
    // `available` leaves out space that the file system reserves for privileged processes.
    return std::filesystem::space(existing).available;
}

std::optional<std::string> Read(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    // Asking the open file rather than the path keeps size and content of one file together, even
    // if another is renamed into its place meanwhile. An empty file gives an empty string, and one
    // that shrinks before it is read gives nothing.
    struct stat status{};
    if (!file || fstat(fileno(file.get()), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(status.st_size, '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return std::nullopt;
    return bytes;
}

void ReadBlocks(const std::string& path, size_t blockSize, const std::function<void(std::string_view)>& take) {
    const File file(std::fopen(path.c_str(), "rbe"));
    std::string block(blockSize, '\0');
    // Ends in one of two ways: the end of the file returns, while a failed open or read falls
    // through to the throw. A file of exactly two blocks takes a third read, which finds 0 bytes
    // and hands nothing over.
    while (file && !std::ferror(file.get())) {
        if (std::feof(file.get())) return;
        const size_t count = std::fread(block.data(), 1, blockSize, file.get());
        if (count > 0 && !std::ferror(file.get())) take({block.data(), count});
    }
    throw std::system_error(errno, std::generic_category(), "Cannot read " + path);
}

void ReadPart(const std::string& path, int64_t offset, int64_t length, size_t blockSize,
              const std::function<void(std::string_view)>& take) {
    const File file(std::fopen(path.c_str(), "rbe"));
    std::string block(std::clamp<int64_t>(length, 0, static_cast<int64_t>(blockSize)), '\0');
    while (length > 0) {
        // `pread` may give fewer bytes than asked, so offset and length advance by what came. With
        // full reads, 600 KiB in blocks of 256 KiB arrive as 256, 256 and 88.
        const ssize_t count =
            file ? pread(fileno(file.get()), block.data(), std::min<int64_t>(block.size(), length), offset) : -1;
        // A count of 0 means that the file ended too soon. That sets no `errno`, so EIO stands in
        // for it.
        if (count <= 0) {
            throw std::system_error(count < 0 ? errno : EIO, std::generic_category(), "Cannot read " + path);
        }
        take({block.data(), static_cast<size_t>(count)});
        offset += count;
        length -= count;
    }
}

void Write(const std::string& path, std::string_view bytes) {
    Writer file(path);
    file.Write(bytes);
    file.Close();
}

void WriteByRename(const std::string& path, std::string_view bytes) {
    // Declared before the lock, so that the mutex outlives its unlocking.
    const auto turn = TurnToWrite(path);
    const std::lock_guard lock(*turn);
    const std::string temporary = path + ".temp";
    try {
        Writer file(temporary);
        file.Write(bytes);
        // Must come before the rename; otherwise a crash could leave the new name on content that
        // never reached the disk.
        file.Flush();
        file.Close();
        Rename(temporary, path);
    } catch (const std::system_error&) {
        // The writer is already destroyed here, so its descriptor is closed. A plain `unlink`
        // cannot throw, which lets the first failure reach the caller.
        unlink(temporary.c_str());
        throw;
    }
}

void CreateFolders(const std::string& path) {
    if (IsFolder(path)) return;
    Perform(Operation::CreateFolder, path, [&] {
        // `create_directories` also returns false when there was nothing to make, so the error
        // code decides, not the result.
        std::error_code failure;
        std::filesystem::create_directories(path, failure);
        return Succeeded(failure);
    });
}

void Rename(const std::string& from, const std::string& to) {
    Perform(Operation::Rename, from, [&] { return std::rename(from.c_str(), to.c_str()) == 0; });
}

void SwapIn(const std::string& from, const std::string& to) {
    if (!IsFolder(to)) return Rename(from, to);
    Perform(Operation::Rename, from, [&] {
        // Exchanges both names in one step, so `to` is never missing.
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) return true;
        const std::string aside = from + ".old";
        // EINVAL is the answer of a file system that cannot exchange. Three renames then do the
        // same by way of `from`.old, and for a moment nothing stands at `to`.
        return errno == EINVAL && std::rename(to.c_str(), aside.c_str()) == 0 &&
               std::rename(from.c_str(), to.c_str()) == 0 && std::rename(aside.c_str(), from.c_str()) == 0;
    });
}

void Remove(const std::string& path) {
    Perform(Operation::Remove, path, [&] { return unlink(path.c_str()) == 0 || errno == ENOENT; });
}

void RemoveFolder(const std::string& path) {
    Perform(Operation::Remove, path, [&] {
        std::error_code failure;
        std::filesystem::remove_all(path, failure);
        return Succeeded(failure);
    });
}

Writer::Writer(std::string file, Mode mode) : path(std::move(file)) {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
    // When opening fails the constructor throws, and no destructor runs; there is no descriptor to
    // close then.
    Perform(Operation::Open, path, [&] { return (descriptor = open(path.c_str(), flags, kFileMode)) >= 0; });
}

Writer::~Writer() {
    // Reached with an open descriptor only when `Close` did not run its change, as after an
    // exception. A failure here goes unreported.
    if (descriptor >= 0) close(descriptor);
}

void Writer::Write(std::string_view bytes) {
    Perform(Operation::Write, path, [&] {
        // One `write` may take only a part: of 10 bytes with 4 written, the loop goes on with 6.
        // An interruption by a signal before anything was written is tried again.
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    });
}

void Writer::Flush() {
    Perform(Operation::Flush, path, [&] { return fsync(descriptor) == 0; });
}

void Writer::Close() {
    // The descriptor is forgotten before its closing is judged, because Linux releases it even
    // when `close` fails, and a second attempt could hit a file that another thread just opened.
    // Calling this again does nothing.
    if (descriptor >= 0) Perform(Operation::Close, path, [&] { return close(std::exchange(descriptor, -1)) == 0; });
}

void SetFaultHook(FaultHook hook) {
    const std::lock_guard lock(hookMutex);
    faultHook = std::move(hook);
}

void SetFreeSpaceHook(FreeSpaceHook hook) {
    const std::lock_guard lock(hookMutex);
    freeSpaceHook = std::move(hook);
}

}  // namespace pomari::files
