#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace pomari::lessons {

/// What a panel has been asked to say: a clip of the lesson's resource bundle by its path, or a clip at hand.
struct SpokenClip {
    std::string path;
    std::shared_ptr<AudioClip> clip;

    /// Reads the clip when it is named by path, at each play; empty when there is no such clip.
    std::shared_ptr<AudioClip> Load() const;
};

}  // namespace pomari::lessons
