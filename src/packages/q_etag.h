#pragma once

#include <string>
#include <string_view>

namespace pomari::packages {

/// The content hash after which the package store names its files.
class QETag {
public:
    static constexpr size_t kBlockSize = 4 << 20;
    static constexpr size_t BLOCK_SHA1_SIZE = 20;

    /// 28 characters, or the empty text when the file cannot be read.
    static std::string CalcHash(const std::string& filePath);
    static std::string CalcSHA1(std::string_view data);
    static std::string UrlSafeBase64Encode(std::string_view data);
};

}  // namespace pomari::packages
