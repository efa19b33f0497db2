/*
 * Classifies and trims web addresses by their text alone, without any look-up, and converts values
 * to and from the form encoding.
 */
#include "engine/net/url.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace pomari::url {
namespace {

constexpr std::string_view kReserved = R"(@&;:<>=?/!#%+$,{}|^[]"'\`)";

std::string HostOf(std::string_view address) {
    const size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return {};
    address.remove_prefix(scheme + 3);
    address = address.substr(0, address.find_first_of("/?#"));
    address.remove_prefix(address.rfind('@') + 1);
    return ToLower(address.substr(0, address.starts_with('[') ? address.find(']') + 1 : address.find(':')));
}

}  // namespace

bool IsWeb(std::string_view address) { return IsHttps(address) || ToLower(address).starts_with("http://"); }
bool IsHttps(std::string_view address) { return ToLower(address).starts_with("https://"); }

bool IsLoopback(std::string_view address) {
    const std::string host = HostOf(address);
    // The digits-and-dots check keeps a name such as "127.example.org" from counting as this
    // machine.
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

std::string_view WithoutQuery(std::string_view address) { return address.substr(0, address.find_first_of("?#")); }

// "a&b c" becomes "a%26b+c". "%" and "+" are escaped too, so `Unescape` restores them.
std::string Escape(std::string_view value) {
    std::string escaped;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            escaped += '+';
        } else if (byte < 0x20 || byte > 0x7E || kReserved.find(c) != std::string_view::npos) {
            escaped += Format("%{:02x}", byte);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string Unescape(std::string_view escaped) {
    std::string value;
    for (size_t i = 0; i < escaped.size(); ++i) {
        const char* digits = escaped.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be there and be hexadecimal; otherwise the "%" stays as it is, as in
        // "%4g".
        if (escaped[i] == '%' && i + 2 < escaped.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            value += static_cast<char>(byte);
            i += 2;
        } else {
            value += escaped[i] == '+' ? ' ' : escaped[i];
        }
    }
    return value;
}

}  // namespace pomari::url
