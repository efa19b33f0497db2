#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Files and folders. Any thread may call these. Whatever changes the disk throws `std::system_error` when it fails.
namespace pomari::files {

/// Whether a name from outside may become part of a path: not empty, "." or "..", and without "/", "\" or NUL.
bool IsPlainName(std::string_view name);
/// Whether it is one or more plain names joined by "/".
bool IsPlainPath(std::string_view path);

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// The length of a regular file, or nothing when there is none.
std::optional<int64_t> Size(const std::string& path);
/// The bytes that may still be written to the file system that holds `path`, or would hold it. Throws when it cannot
/// be told.
uint64_t FreeSpace(const std::string& path);

/// The bytes of a regular file, or nothing when it is missing or unreadable.
std::optional<std::string> Read(const std::string& path);
/// Hands a file over in blocks of `blockSize` bytes and a shorter last one. Throws when it cannot be read.
void ReadBlocks(const std::string& path, size_t blockSize, const std::function<void(std::string_view)>& take);
/// Hands over `length` bytes of a file from `offset` on, in blocks of at most `blockSize` bytes. Throws when it cannot
/// be read or ends sooner. Several threads may read one file so.
void ReadPart(const std::string& path, int64_t offset, int64_t length, size_t blockSize,
              const std::function<void(std::string_view)>& take);

/// Replaces the content of a file in place.
void Write(const std::string& path, std::string_view bytes);
/// Writes `path` + ".temp", flushes it and renames it, so that a crash leaves the old file or the new one.
void WriteByRename(const std::string& path, std::string_view bytes);

/// Makes a folder and those above it, unless they exist.
void CreateFolders(const std::string& path);
/// Replaces a file that is in the way.
void Rename(const std::string& from, const std::string& to);
/// Puts a folder in the place of another, in one step where the file system can. What was there ends up at `from`.
void SwapIn(const std::string& from, const std::string& to);
/// Deletes a file; a missing one is no failure.
void Remove(const std::string& path);
/// Deletes a folder with all in it; a missing one is no failure.
void RemoveFolder(const std::string& path);

/// A file that is written piece by piece, unbuffered. Only `Close` tells whether everything was written.
class Writer {
public:
    enum class Mode { Replace, Append };

    explicit Writer(std::string path, Mode mode = Mode::Replace);
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Write(std::string_view bytes);
    /// Waits until what was written is on the disk.
    void Flush();
    void Close();

private:
    std::string path;
    int descriptor = -1;
};

enum class Operation { Open, Write, Flush, Close, Rename, Remove, CreateFolder };

/// For tests: asked before each change of the disk, on the thread that makes it but one call at a time. A result other
/// than 0 is the `errno` with which that operation fails.
using FaultHook = std::function<int(Operation operation, const std::string& path)>;
void SetFaultHook(FaultHook hook);

/// For tests: gives what `FreeSpace` tells, in place of the file system.
using FreeSpaceHook = std::function<uint64_t(const std::string& path)>;
void SetFreeSpaceHook(FreeSpaceHook hook);

}  // namespace pomari::files
