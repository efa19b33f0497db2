/*
 * Reads and writes small text files, unpacks archives, guards the spare disk space and checks
 * hashes. Unpacking first compares the claimed sizes with the room left, then resolves each
 * entry's name to a path inside the target folder before writing it. Lack of room is raised as an
 * ordinary system error, so that one test recognises it and a full disk met while writing alike.
 */
#include "packages/file_util.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/storage/crypto.h"
#include "engine/storage/files.h"
#include "engine/storage/zip_reader.h"
#include "packages/path_helper.h"
#include "packages/q_etag.h"

namespace pomari::packages {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using EntryKind = ZipReader::Entry::Kind;

/// Where an entry goes, once "." and ".." parts and repeated separators are resolved.
std::filesystem::path TargetOf(const ZipReader::Entry& entry, const std::string& folder) {
    if (entry.kind == EntryKind::Other) throw Error("The entry \"{}\" is neither a file nor a folder", entry.name);

    // The leading "./" makes an absolute name relative: "/a//b/../c" becomes "a/c". A ".." that
    // climbs above the start survives, as in "../x", and is left for the next check.
    std::string name = std::filesystem::path("./" + entry.name).lexically_normal();
    if (entry.kind == EntryKind::Folder) {
        if (name.ends_with('/')) name.pop_back();
        // The entry stands for the package's own folder, as "./" or "a/../" does.
        if (name == ".") return folder;
    }
    const std::string target = PathHelper::Inside(folder + "/", name);
    if (target.empty()) throw Error("The entry \"{}\" does not lie inside the package's folder", entry.name);
    return target;
}

/// What the entries claim, or the most that 64 bits hold, since the claims of a hostile archive may add up to more.
uint64_t ClaimedSize(const ZipReader& archive) {
    uint64_t total = 0;
    for (const ZipReader::Entry& entry : archive.Entries()) {
        // Compared by subtraction, as the sum itself could wrap round to a small number. The
        // maximum exceeds whatever `RoomIn` can give, so such an archive is refused.
        if (entry.size > UINT64_MAX - total) return UINT64_MAX;
        total += entry.size;
    }
    return total;
}

}  // namespace

bool FileUtil::WriteToFile(const std::string& content, const std::string& savePath, bool isSafe) {
    try {
        (isSafe ? files::WriteByRename : files::Write)(savePath, content + "\n");
        return true;
    } catch (const std::system_error& failure) {
        log::Error("WriteToFile Exception ex={}", failure.what());
        return false;
    }
}

std::string FileUtil::LoadFile(const std::string& filePath) {
    std::string text = files::Read(filePath).value_or("");
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

void FileUtil::Upzip(const std::string& zipPath, const std::string& extractPath) {
    ZipReader archive(zipPath);
    // Before anything is written, so that a package that does not fit leaves the disk as it was.
    CheckRoom(ClaimedSize(archive), extractPath, "the package's entries");
    for (const ZipReader::Entry& entry : archive.Entries()) {
        if (entry.name.empty()) continue;
        // Resolved entry by entry, so the entries before a refused one are already on disk when
        // this throws.
        const std::filesystem::path target = TargetOf(entry, extractPath);
        files::CreateFolders(entry.kind == EntryKind::Folder ? target : target.parent_path());
        if (entry.kind == EntryKind::Folder) continue;

        // When a name occurs twice, the later entry's file replaces the earlier one.
        files::Remove(target);
        files::Writer file(target);
        archive.Read(entry, [&](std::string_view bytes) { file.Write(bytes); });
        file.Flush();
        file.Close();
    }
}

uint64_t FileUtil::RoomIn(const std::string& folder) {
    const uint64_t free = files::FreeSpace(folder);
    // With 100 MiB free, 36 MiB may be written; with 64 MiB or less, nothing. The comparison keeps
    // the unsigned subtraction from wrapping.
    return free > kSpareSpace ? free - kSpareSpace : 0;
}

void FileUtil::CheckRoom(uint64_t bytes, const std::string& folder, std::string_view what) {
    const uint64_t room = RoomIn(folder);
    // A size that equals the room still fits.
    if (bytes > room) throw NoRoom(bytes, room, what);
}

std::system_error FileUtil::NoRoom(uint64_t bytes, uint64_t room, std::string_view what) {
    return {ENOSPC, std::generic_category(),
            Format("{} bytes are needed for {}, and {} may still be written, with {} kept spare", bytes, what, room,
                   kSpareSpace)};
}

std::string FileUtil::CheckDiskFullException(const std::exception& failure) {
    // A failure that is no system error counts as code 0, and can then be recognised by its text
    // alone.
    const auto* system = dynamic_cast<const std::system_error*>(&failure);
    const int code = system ? system->code().value() : 0;
    const bool isFull = code == ENOSPC || code == EDQUOT ||
                        std::string_view(failure.what()).find("Disk full") != std::string_view::npos;
    return isFull ? kDiskFullMessage : "";
}

bool FileUtil::CheckZipMd5(const std::string& filePath) {
    const std::string_view name = PathHelper::Tail(filePath);
    // The last dot counts: "abc.1.zip" is compared as "abc.1". A name without a dot fails before
    // the file is hashed.
    const size_t dot = name.rfind('.');
    // An empty stem must not match the empty hash of a missing file.
    return dot != std::string_view::npos && dot > 0 && name.substr(0, dot) == QETag::CalcHash(filePath);
}

std::string FileUtil::GetMD5Hash(const std::string& fileName) {
    try {
        return crypto::Md5HexOfFile(fileName);
    } catch (const std::exception& failure) {
        log::Error("GetMD5HashFromFile() fail,error:{}", failure.what());
        return {};
    }
}

}  // namespace pomari::packages
