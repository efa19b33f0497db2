#pragma once

#include "engine/core/game_time.h"

namespace pomari::toolkit {

/// The time after a press in which a button takes no other.
class Cooldown {
public:
    bool IsRunning() const { return running; }

    void Start() {
        running = true;
        clock = 0;
    }

    /// Once a frame. The length is given each time, because it may change on the way.
    void Tick(float seconds) {
        running = running && clock < seconds;
        if (running) clock += game_time::Delta();
    }

private:
    bool running = false;
    float clock = 0;
};

}  // namespace pomari::toolkit
