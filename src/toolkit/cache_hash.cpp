/*
 * Hashes the UTF-16 units of a URL in two interleaved lanes and joins them into one number.
 */
#include "toolkit/cache_hash.h"

#include <string>

#include "engine/core/text.h"

namespace pomari::toolkit {
namespace {

constexpr uint32_t kSeed = 5381;
constexpr uint32_t kFactor = 33;
constexpr uint32_t kOddWeight = 1566083941;

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            // Splits a character above 0xFFFF into a surrogate pair: 0x1F600 becomes 0xD83D and
            // 0xDE00.
            units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

}  // namespace

int32_t CacheHash(std::string_view url) {
    const std::u16string units = ToUtf16(url.substr(0, url.find('\0')));
    uint32_t hashes[] = {kSeed, kSeed};  // Of the units at even places, and of those at odd ones.
    // Unsigned, so overflow wraps. For "a", the even lane becomes (5381 * 33) ^ 97 = 177604 and
    // the odd one stays 5381.
    for (size_t i = 0; i < units.size(); ++i) hashes[i % 2] = (hashes[i % 2] * kFactor) ^ units[i];
    return static_cast<int32_t>(hashes[0] + hashes[1] * kOddWeight);
}

}  // namespace pomari::toolkit
