#include "packages/q_etag.h"

#include <algorithm>
#include <system_error>

#include "engine/storage/crypto.h"
#include "engine/storage/files.h"

namespace pomari::packages {
namespace {

constexpr char kOneBlockPrefix = '\x16';
constexpr char kManyBlocksPrefix = '\x96';

}  // namespace

std::string QETag::CalcHash(const std::string& filePath) {
    std::string digests;
    try {
        files::ReadBlocks(filePath, kBlockSize, [&](std::string_view block) { digests += CalcSHA1(block); });
    } catch (const std::system_error&) {
        return {};
    }
    if (digests.empty()) digests = CalcSHA1("");
    return UrlSafeBase64Encode(digests.size() == BLOCK_SHA1_SIZE ? kOneBlockPrefix + digests
                                                                 : kManyBlocksPrefix + CalcSHA1(digests));
}

std::string QETag::CalcSHA1(std::string_view data) { return crypto::Sha1(data); }

std::string QETag::UrlSafeBase64Encode(std::string_view data) {
    std::string text = crypto::ToBase64(data);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

}  // namespace pomari::packages
