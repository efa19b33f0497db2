#include "packages/q_etag.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "engine/storage/crypto.h"
#include "engine/storage/files.h"

namespace pomari::packages {
namespace {

constexpr char kOneBlockPrefix = '\x16';
constexpr char kManyBlocksPrefix = '\x96';
// The blocks of a large package are hashed by the caller and this many threads besides.
constexpr size_t kHelpers = 3;

/// The digests of a file's blocks, hashed side by side: each thread takes the next block that nobody has taken.
class BlockDigests {
public:
    BlockDigests(std::string path, int64_t size)
        : path(std::move(path)), size(size), digests((size + QETag::kBlockSize - 1) / QETag::kBlockSize) {}

    /// The digests in file order, joined. Throws what reading a block threw.
    std::string Joined() {
        {
            std::vector<std::jthread> helpers;
            for (size_t helper = 0; helper < std::min(kHelpers, digests.size() - 1); ++helper) {
                helpers.emplace_back([this] { Hash(); });
            }
            Hash();
        }
        if (failure) std::rethrow_exception(failure);
        std::string joined;
        for (const std::string& digest : digests) joined += digest;
        return joined;
    }

private:
    void Hash() {
        for (size_t index = next++; index < digests.size() && !failed; index = next++) {
            const int64_t offset = static_cast<int64_t>(index * QETag::kBlockSize);
            try {
                digests[index] =
                    crypto::Sha1OfFilePart(path, offset, std::min<int64_t>(QETag::kBlockSize, size - offset));
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failed.exchange(true)) failure = std::current_exception();
            }
        }
    }

    const std::string path;
    const int64_t size;
    std::vector<std::string> digests;
    std::atomic<size_t> next = 0;
    std::atomic<bool> failed = false;
    std::mutex mutex;
    std::exception_ptr failure;
};

}  // namespace

std::string QETag::CalcHash(const std::string& filePath) {
    const std::optional<int64_t> size = files::Size(filePath);
    if (!size) return {};
    try {
        if (*size <= static_cast<int64_t>(kBlockSize)) {
            return UrlSafeBase64Encode(kOneBlockPrefix + crypto::Sha1OfFilePart(filePath, 0, *size));
        }
        return UrlSafeBase64Encode(kManyBlocksPrefix + CalcSHA1(BlockDigests(filePath, *size).Joined()));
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
