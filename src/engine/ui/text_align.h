/*
 * Nine alignments, row by row from the top: the value modulo 3 is the column, divided by 3 the
 * row. The names follow the same order.
 */
#pragma once

#include <array>

namespace pomari {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
constexpr auto EnumNames(TextAlign) {
    return std::array{"top-left", "top",         "top-right", "left",        "center",
                      "right",    "bottom-left", "bottom",    "bottom-right"};
}

}  // namespace pomari
