/*
 * Looks up header fields and converts forms to and from their URL-encoded text.
 */
#include "engine/net/http_message.h"

#include "engine/core/text.h"
#include "engine/net/url.h"

namespace pomari {

std::string FindField(const HttpFields& fields, std::string_view name) {
    for (const auto& [key, value] : fields) {
        if (ToLower(key) == ToLower(name)) return value;
    }
    return {};
}

HttpForm HttpForm::Decode(std::string_view text) {
    HttpForm form;
    // Splitting comes before unescaping, so an escaped "&" or "=" stays inside its value.
    // "a=1&b&c=x=y" gives a as "1" and c as "x=y"; b has no "=" and is dropped.
    for (const std::string& field : Split(text, '&')) {
        const size_t equals = field.find('=');
        if (equals == std::string::npos) continue;
        form.AddField(url::Unescape(field.substr(0, equals)), url::Unescape(field.substr(equals + 1)));
    }
    return form;
}

std::string HttpForm::Encode() const {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += (text.empty() ? "" : "&") + url::Escape(name) + "=" + url::Escape(value);
    }
    return text;
}

}  // namespace pomari
