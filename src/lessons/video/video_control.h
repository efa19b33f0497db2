#pragma once

#include "engine/scene/scene_script.h"
#include "engine/video/video_player.h"

namespace pomari::lessons {

/// A small video that rests on its first picture until its button is tapped. The player is its second child, and the
/// button its third.
class VideoControl : public SceneScript {
public:
    static void Describe(Type<VideoControl>& type);

    /// A file or an address.
    std::string video;
    bool IsFinish = false;

private:
    void OnStart() override;

    void Toggle();

    Handle<VideoPlayer> player;
};

}  // namespace pomari::lessons
