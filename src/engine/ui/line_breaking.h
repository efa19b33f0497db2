#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pomari {

/// Splits a text into lines no wider than `maxWidth`. Chinese breaks between any two characters, but never before
/// closing or after opening punctuation; Latin words and numbers stay whole unless one is wider than a line.
std::vector<std::u32string> BreakLines(std::u32string_view text, float maxWidth,
                                       const std::function<float(char32_t)>& widthOf);

}  // namespace pomari
