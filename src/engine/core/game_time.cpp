/*
 * Keeps the frame count and the scaled time, which is summed up because the scale may change: 60
 * frames at 0.5 add half a second.
 */
#include "engine/core/game_time.h"

#include <algorithm>

namespace pomari::game_time {
namespace {

uint64_t frame = 0;
double now = 0;
float delta = kTick;
float timeScale = 1;

}  // namespace

float Delta() { return delta; }
double Now() { return now; }
double UnscaledNow() { return static_cast<double>(frame) / kFramesPerSecond; }
uint64_t Frame() { return frame; }
float Scale() { return timeScale; }
// Takes effect at the next `Advance`.
void SetScale(float scale) { timeScale = std::max(scale, 0.0f); }

void Advance() {
    ++frame;
    delta = kTick * timeScale;
    now += static_cast<double>(timeScale) / kFramesPerSecond;
}

}  // namespace pomari::game_time
