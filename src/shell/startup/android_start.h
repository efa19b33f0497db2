#pragma once

#include "engine/scene/scene.h"
#include "shell/android_bridge_behaviour.h"

namespace pomari::shell {

/// The entry scene's script. The first visit takes over the host's start-up data and opens the first screen; a later
/// one is the way out of the app.
class AndroidStart : public AndroidBridgeBehaviour {
private:
    enum class State { Starting, Started };

    void OnCreate() override;
    void OnStart() override;

    void OpenFirstScreen();
    void Finish();
    static void RemoveResources();

    static inline State state = State::Starting;

    int loadStyle = 0;
    SceneLoad mAsyncOperation;
};

}  // namespace pomari::shell
