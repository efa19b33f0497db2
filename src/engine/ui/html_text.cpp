/*
 * Turns HTML into plain text in one pass, cutting `rest` from the front as it goes. Comments,
 * tags, entities and plain characters each have a branch, and `Separate` keeps runs of white space
 * and block tags from piling up.
 */
#include "engine/ui/html_text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/text.h"

namespace pomari {
namespace {

constexpr std::string_view kBlockTags[] = {"br", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li", "p", "tr"};
constexpr std::string_view kUnseenTags[] = {"script", "style", "title"};
constexpr std::pair<std::string_view, char32_t> kEntities[] = {
    {"amp", '&'},  {"lt", '<'},     {"gt", '>'},     {"quot", '"'},  {"apos", '\''},
    {"nbsp", ' '}, {"ldquo", U'“'}, {"rdquo", U'”'}, {"copy", U'©'},
};
// Counted from the "&" to the ";", so that a lone ampersand is not paired with a semicolon far
// behind it.
constexpr size_t kLongestEntity = 10;
constexpr uint32_t kLastCharacter = 0x10FFFF;

/// The character of what stands between "&" and ";", or 0.
char32_t EntityCharacter(std::string_view name) {
    for (const auto& [known, character] : kEntities) {
        if (name == known) return character;
    }
    if (!name.starts_with('#')) return 0;
    const bool isHex = name.starts_with("#x");
    uint32_t code = 0;
    // Both "#65" and "#x41" give 65. Where no number can be read `code` stays 0, and the caller
    // then keeps the ampersand as text.
    std::from_chars(name.data() + (isHex ? 2 : 1), name.data() + name.size(), code, isHex ? 16 : 10);
    return code <= kLastCharacter ? code : 0;
}

/// Adds a space or a line break, but none at the start of a line.
void Separate(std::string& text, char separator) {
    // A line break takes the place of a space before it: "a " becomes "a\n", and further
    // separators then add nothing.
    if (text.ends_with(' ')) text.pop_back();
    if (!text.empty() && !text.ends_with('\n')) text += separator;
}

}  // namespace

std::string HtmlToText(std::string_view html) {
    // Lets tags match in either case. The copy must be as long as `html`, because plain characters
    // are looked up there by their distance from the end.
    const std::string lowered = ToLower(html);
    std::string_view rest = lowered;
    const auto skipPast = [&](std::string_view mark) {
        const size_t at = rest.find(mark);
        rest.remove_prefix(at == rest.npos ? rest.size() : at + mark.size());
    };

    std::string text;
    while (!rest.empty()) {
        const size_t entityEnd = rest[0] == '&' ? rest.substr(0, kLongestEntity).find(';') : rest.npos;
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest[0] == '<') {
            const bool closes = rest.starts_with("</");
            rest.remove_prefix(closes ? 2 : 1);
            const std::string name(rest.substr(0, rest.find_first_of(" \t\r\n/>")));
            // Stops right after the name in the closing tag, and the last `skipPast` of this
            // branch takes the rest. Without a closing tag the remaining page is dropped.
            if (!closes && std::ranges::count(kUnseenTags, name) > 0) skipPast("</" + name);
            if (std::ranges::count(kBlockTags, name) > 0) Separate(text, '\n');
            skipPast(">");
        } else if (const char32_t named = entityEnd == rest.npos ? 0 : EntityCharacter(rest.substr(1, entityEnd - 1))) {
            text += EncodeUtf8({&named, 1});
            skipPast(";");
        } else {
            if (Trim(rest.substr(0, 1)).empty()) {
                Separate(text, ' ');
            } else {
                // Taken from the original, which still has its capitals.
                text += html[html.size() - rest.size()];
            }
            rest.remove_prefix(1);
        }
    }
    return std::string(Trim(text));
}

}  // namespace pomari
