#pragma once

#include <string>
#include <string_view>

namespace pomari::url {

/// Whether the address is http or https.
bool IsWeb(std::string_view address);
bool IsHttps(std::string_view address);
/// Whether the address names this machine.
bool IsLoopback(std::string_view address);

/// The address without its query and fragment, which may carry a token or a signature: fit for the log.
std::string_view WithoutQuery(std::string_view address);

/// Escapes a value for a query or a form: a space becomes "+", and other unsafe bytes "%xx".
std::string Escape(std::string_view value);
std::string Unescape(std::string_view escaped);

}  // namespace pomari::url
