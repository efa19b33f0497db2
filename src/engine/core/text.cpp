/*
 * Splits, trims and parses text and converts it between UTF-8 and code points, with no shared
 * state. The number parsers go through one template, which trims first and gives no value unless
 * the whole text is one finite number in range.
 */
#include "engine/core/text.h"

#include <bit>
#include <charconv>
#include <cmath>

namespace pomari {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so it is dropped here. "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Refuses empty text, leftovers as in "12px", overflow, and the "inf" and "nan" that
    // `from_chars` accepts.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    // What follows the last separator is a piece too: "a," gives "a" and "", and empty text gives
    // one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length: 0 for ASCII, 2 to 4 for a lead byte, 1 for a stray
        // continuation byte. E2 has three, so its low four bits start the character, and 82 AC
        // bring it to U+20AC.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops before a byte that continues nothing, so that byte starts the next character.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[i++] & 0x3F);
        }
        const bool valid = length != 1 && length <= 4 && missing == 0 && character <= 0x10FFFF;
        characters += valid ? character : kReplacement;
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        // U+20AC reaches two of the limits, so two bytes follow and the lead is E0 | 2.
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeads[following] | character >> (6 * following));
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3F));
    }
    return text;
}

}  // namespace pomari
