#pragma once

#include "engine/audio/mixer.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/application.h"

namespace pomari {

/// The engine's life and its frame loop. There is one in a process; ending it sends `OnQuit`, destroys every object,
/// joins the workers and saves the preferences.
class Engine {
public:
    /// Throws when the data folder cannot be made.
    explicit Engine(Environment environment);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, without drawing it.
    void Step();

    /// Moves the sound from the silent output that the engine starts with to the sound device, and has the decoders of
    /// sounds loaded on a worker. Call it once the first picture is shown, because finding the device can take a tenth
    /// of a second, and loading the decoders a few hundredths, which the first clip would otherwise wait for.
    void OpenSoundDevice();

private:
    Mixer mixer;
    PointerRouter pointerRouter;
    float fixedStepsDue = 0;
};

}  // namespace pomari
