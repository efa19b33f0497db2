/*
 * Gathers input in `next` until `BeginFrame` makes it `current` and empties `next`, so a key press
 * is seen for one whole frame.
 */
#include "engine/input/keyboard.h"

#include <utility>

namespace pomari::keyboard {
namespace {

struct Keys {
    bool back = false;
    std::string typed;
};

Keys current, next;

}  // namespace

bool WasBackPressed() { return current.back; }
const std::string& Typed() { return current.typed; }

void FeedBack() { next.back = true; }
void FeedText(std::string_view text) { next.typed += text; }

void BeginFrame() { current = std::exchange(next, {}); }

}  // namespace pomari::keyboard
