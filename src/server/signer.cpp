/*
 * Derives a request's signature from its address: the query's pairs are sorted, joined and
 * lowered, then salted, hashed with MD5 and written in capitals.
 */
#include "server/signer.h"

#include <map>

#include "engine/core/text.h"
#include "engine/net/url.h"
#include "engine/storage/crypto.h"

namespace pomari::server::signer {
namespace {

std::vector<std::string> NonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string> pieces = Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

}  // namespace

std::string OrderedPairs(std::string_view query) {
    std::map<std::string, std::string> pairs;
    for (const std::string& piece : NonEmptyPieces(query, '&')) {
        // A pair without a value is left out: "b=2&c=&a=1" becomes "a=1&b=2".
        if (const auto parts = NonEmptyPieces(piece, '='); parts.size() == 2) pairs.emplace(parts[0], parts[1]);
    }
    std::string text;
    for (const auto& [name, value] : pairs) text += (text.empty() ? "" : "&") + name + "=" + url::Escape(value);
    return text;
}

std::string Sign(std::string_view address, std::string_view salt) {
    const auto pieces = NonEmptyPieces(address, '?');
    // Lowering comes before the salt is appended, so the salt keeps its case. Without a query, the
    // salt alone is hashed.
    std::string sign = crypto::Md5Hex(ToLower(OrderedPairs(pieces.size() == 2 ? pieces[1] : "")).append(salt));
    for (char& digit : sign) {
        if (digit >= 'a') digit += 'A' - 'a';
    }
    return sign;
}

}  // namespace pomari::server::signer
