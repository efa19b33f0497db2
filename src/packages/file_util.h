#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <system_error>

namespace pomari::packages {

/// The app's operations on text files and packages. Any thread may call these.
class FileUtil {
public:
    static constexpr const char* kDiskFullMessage = "存储空间不足，请先释放存储空间！";
    /// Left free by every download and unpacking, for the file system's own blocks and so that catalogues,
    /// preferences and the next download can still be written.
    static constexpr uint64_t kSpareSpace = 64 * 1024 * 1024;

    /// Writes the text and a line break. A safe write leaves the old file or the new one, whatever happens.
    /// A failure is logged and gives false.
    static bool WriteToFile(const std::string& content, const std::string& savePath, bool isSafe = true);
    /// The empty text when the file is missing or unreadable.
    static std::string LoadFile(const std::string& filePath);

    /// Extracts a ZIP file. Throws when that fails, and at an entry that is a link or would leave the folder.
    static void Upzip(const std::string& zipPath, const std::string& extractPath);
    /// The bytes that may still be written into `folder` while the spare stays free.
    static uint64_t RoomIn(const std::string& folder);
    /// Throws a full disk when `bytes` more in `folder` would leave less than the spare free.
    static void CheckRoom(uint64_t bytes, const std::string& folder, std::string_view what);
    /// A full disk, as `CheckDiskFullException` knows it: `bytes` for `what` do not fit in `room`.
    static std::system_error NoRoom(uint64_t bytes, uint64_t room, std::string_view what);
    /// The message for the user when the failure is a full disk, otherwise the empty text.
    static std::string CheckDiskFullException(const std::exception& failure);

    /// Whether the file's ETag equals its name without the extension.
    static bool CheckZipMd5(const std::string& filePath);
    /// A failure is logged and gives the empty text.
    static std::string GetMD5Hash(const std::string& fileName);
};

}  // namespace pomari::packages
