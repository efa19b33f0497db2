#pragma once

#include "engine/core/math.h"

/// The one pointer, be it a mouse or a finger. Points are screen pixels from the lower left.
namespace pomari::pointer {

/// How far, in design pixels, a press must travel before it counts as moving. It keeps a small child's tap a tap.
constexpr float kTapSlack = 8;

// A press that a modal panel has taken is hidden from these three.
bool WasPressed();
bool IsHeld();
bool WasReleased();

Vec2 Position();

/// The pointer in this frame, whoever took the press.
struct State {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};
    bool pressed = false;
    bool held = false;
    bool released = false;
};
const State& Raw();
/// Hides the current press, and its release, from code that polls.
void Conceal();

// Input for the coming frames. A press and its release never fall into one frame.
void FeedDown(Vec2 point);
void FeedMove(Vec2 point);
void FeedUp(Vec2 point);

void BeginFrame();

}  // namespace pomari::pointer
