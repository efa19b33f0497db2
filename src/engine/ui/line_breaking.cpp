/*
 * Cuts a text at its line feeds, then takes one fitting line after another off each paragraph.
 * Widths come from the caller, so the maximum must be in the same units.
 */
#include "engine/ui/line_breaking.h"

namespace pomari {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…—,.;:!?)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
constexpr char32_t kFirstIdeographic = 0x2E80;
// A line that is exactly as wide as its box fits, however the sum of its widths was rounded.
constexpr float kTolerance = 1e-3f;

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

/// The length of the first line of a paragraph.
size_t FitLine(std::u32string_view paragraph, float maxWidth, const std::function<float(char32_t)>& widthOf) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        width += widthOf(paragraph[i]);
        // The first character is taken however wide it is, so each call makes progress. Spaces may
        // hang over the edge, since they are trimmed after a break.
        if (i == 0 || paragraph[i] == ' ') continue;
        if (MayBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        // With widths of 1 and a maximum of 5, "ab cdef" overflows at "e" and goes back to the
        // break before "c". Without a break the word itself is cut.
        if (width > maxWidth + kTolerance) return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

}  // namespace

std::vector<std::u32string> BreakLines(std::u32string_view text, float maxWidth,
                                       const std::function<float(char32_t)>& widthOf) {
    std::vector<std::u32string> lines;
    while (true) {
        const size_t end = text.find('\n');
        std::u32string_view paragraph = text.substr(0, end);
        // Runs at least once, so an empty paragraph still gives its empty line.
        do {
            std::u32string_view line = paragraph.substr(0, FitLine(paragraph, maxWidth, widthOf));
            paragraph.remove_prefix(line.size());
            while (!paragraph.empty() && line.ends_with(' ')) line.remove_suffix(1);
            lines.emplace_back(line);
        } while (!paragraph.empty());
        if (end == text.npos) return lines;
        text.remove_prefix(end + 1);
    }
}

}  // namespace pomari
