#pragma once

#include <string>
#include <string_view>

/// The back key and typed text.
namespace pomari::keyboard {

constexpr char kBackspace = '\b';

bool WasBackPressed();
/// What was typed in this frame, as UTF-8.
const std::string& Typed();

// Input for the next frame.
void FeedBack();
void FeedText(std::string_view text);

void BeginFrame();

}  // namespace pomari::keyboard
