#pragma once

#include <cstdint>

/// The time of the game, which advances by one tick a frame however long the frame really took.
namespace pomari::game_time {

constexpr int kFramesPerSecond = 60;
constexpr float kTick = 1.0f / kFramesPerSecond;

/// Seconds that this frame lasts: one tick, scaled.
float Delta();
/// Scaled seconds since the start.
double Now();
/// Seconds since the start, pauses included.
double UnscaledNow();
uint64_t Frame();

/// 1 is normal speed; 0 pauses the game.
float Scale();
void SetScale(float scale);

/// Begins the next frame. Only the frame loop calls it.
void Advance();

}  // namespace pomari::game_time
