#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"

namespace pomari::shell {

/// The pause panel of the back button: leave the lesson, start it again, or go on.
class GameBackPanel : public SceneScript {
public:
    static void Describe(Type<GameBackPanel>& type);

    Action ActionBack;
    Action ActionReset;

private:
    void OnStart() override;
    void ClickReturn();
    void ClickReset();
    void ClickContinue();
    void Close();

    Handle<AudioSource> audioDub;
};

}  // namespace pomari::shell
