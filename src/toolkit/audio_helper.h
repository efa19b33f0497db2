#pragma once

#include <string>

#include "engine/core/callback.h"

namespace pomari {
class AudioSource;
}

namespace pomari::toolkit {

/// Plays sound cues. A callback comes when the clip has had its length in game time, whatever happens to the source.
class AudioHelper {
public:
    /// Plays the built-in clip "Audios/" + `audioPath`. A missing one is logged and counts as length 0.
    static void PlayAudio(Handle<AudioSource> audioSource, const std::string& audioPath, Action callback = {});
};

}  // namespace pomari::toolkit
