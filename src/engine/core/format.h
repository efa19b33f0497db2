#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace pomari {

template <class... Args>
using FormatText = fmt::format_string<Args...>;

/// Fills the "{}" places of a text. Never depends on the locale.
template <class... Args>
std::string Format(FormatText<Args...> text, Args&&... args) {
    return fmt::format(text, std::forward<Args>(args)...);
}

}  // namespace pomari
