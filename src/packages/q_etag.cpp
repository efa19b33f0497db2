#include "packages/q_etag.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/side_by_side.h"
#include "engine/storage/crypto.h"
#include "engine/storage/files.h"

namespace pomari::packages {
namespace {

constexpr char kOneBlockPrefix = '\x16';
constexpr char kManyBlocksPrefix = '\x96';
// The blocks of a large package are hashed on the calling thread and on three more.
constexpr size_t kThreads = 4;

/// The digests of a file's blocks in file order, joined, hashed side by side. Throws what reading a block threw.
std::string JoinedBlockDigests(const std::string& path, int64_t size) {
    std::vector<std::string> digests((size + QETag::kBlockSize - 1) / QETag::kBlockSize);
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    SideBySide(digests.size(), kThreads, [&](size_t index) {
        if (failed) return;
        const int64_t offset = static_cast<int64_t>(index * QETag::kBlockSize);
        try {
            digests[index] = crypto::Sha1OfFilePart(path, offset, std::min<int64_t>(QETag::kBlockSize, size - offset));
        } catch (...) {
            // Only the first failure is kept, and it is read once every thread has ended.
            if (!failed.exchange(true)) failure = std::current_exception();
        }
    });
    if (failure) std::rethrow_exception(failure);
    std::string joined;
    for (const std::string& digest : digests) joined += digest;
    return joined;
}

}  // namespace

std::string QETag::CalcHash(const std::string& filePath) {
    const std::optional<int64_t> size = files::Size(filePath);
    if (!size) return {};
    try {
        if (*size <= static_cast<int64_t>(kBlockSize)) {
            return UrlSafeBase64Encode(kOneBlockPrefix + crypto::Sha1OfFilePart(filePath, 0, *size));
        }
        return UrlSafeBase64Encode(kManyBlocksPrefix + CalcSHA1(JoinedBlockDigests(filePath, *size)));
    } catch (const std::system_error&) {
        return {};
    }
}

std::string QETag::CalcSHA1(std::string_view data) { return crypto::Sha1(data); }

std::string QETag::UrlSafeBase64Encode(std::string_view data) {
    std::string text = crypto::ToBase64(data);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

}  // namespace pomari::packages
