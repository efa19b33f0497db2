/*
 * Queues pointer input and replays it into one shared state, frame by frame. `BeginFrame` takes
 * moves together but stops after a press or a release, leaving the rest for later frames. Polling
 * code sees the state through `concealed`, which lasts until the next press.
 */
#include "engine/input/pointer.h"

#include <deque>
#include <utility>

#include "engine/platform/screen.h"

namespace pomari::pointer {
namespace {

enum class Change { Down, Move, Up };

struct Input {
    Change change;
    Vec2 point;
};

std::deque<Input> queue;
State state;
bool concealed = false;
bool withinSlack = false;

// Holds the position at the press point until the slack is exceeded once; at a design scale of 2
// that takes 16 pixels. After that it follows freely, even back near the start.
void MoveTo(Vec2 point) {
    if (glm::distance(point, state.pressPosition) >= kTapSlack * screen::DesignScale()) withinSlack = false;
    if (!withinSlack) state.position = point;
}

}  // namespace

bool WasPressed() { return state.pressed && !concealed; }
bool IsHeld() { return state.held && !concealed; }
bool WasReleased() { return state.released && !concealed; }
Vec2 Position() { return state.position; }

const State& Raw() { return state; }
void Conceal() { concealed = true; }

void FeedDown(Vec2 point) { queue.push_back({Change::Down, point}); }
void FeedMove(Vec2 point) { queue.push_back({Change::Move, point}); }
void FeedUp(Vec2 point) { queue.push_back({Change::Up, point}); }

void BeginFrame() {
    const Vec2 previous = state.position;
    state.pressed = state.released = false;
    if (!state.held) withinSlack = false;

    for (; !queue.empty() && !state.pressed && !state.released; queue.pop_front()) {
        // Leaving the loop here skips `pop_front`, so the release stays queued for the next frame.
        const auto [change, point] = queue.front();
        // Where a drag got to is seen for a frame before it ends.
        if (change == Change::Up && state.held && state.position != previous) break;
        if (change == Change::Down && !state.held) {
            state = {.position = point, .pressPosition = point, .pressed = true, .held = true};
            concealed = false;
            withinSlack = true;
        } else {
            MoveTo(point);
            if (change == Change::Up) state.released = std::exchange(state.held, false);
        }
    }
    // The jump to a new press point is no movement and must not start a drag.
    state.delta = state.pressed ? Vec2(0) : state.position - previous;
}

}  // namespace pomari::pointer
