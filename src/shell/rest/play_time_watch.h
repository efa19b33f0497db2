#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::shell {

/// The part of the overlay that drives `StudyTimeService`: play counts while the app is in the foreground.
class PlayTimeWatch : public SceneScript {
private:
    void OnStart() override;
    void OnFocus(bool hasFocus) override { SetPlaying(hasFocus); }
    void OnQuit() override { SetPlaying(false); }

    void SetPlaying(bool value);
    Routine Watch();

    bool isPlaying = false;
};

}  // namespace pomari::shell
