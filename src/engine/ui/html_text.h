#pragma once

#include <string>
#include <string_view>

namespace pomari {

/// What a reader sees of an HTML page: a line for each heading, paragraph and list item.
std::string HtmlToText(std::string_view html);

}  // namespace pomari
