#pragma once

#include "engine/scene/scene_script.h"
#include "toolkit/paint/painter.h"

namespace pomari::minigames::CCWrite {

/// Lets the guide hand itself write, from when `start` is set until `end` is.
class BakingMaterial : public SceneScript {
public:
    static void Describe(Type<BakingMaterial>& type);

    void ResetStatus() { start = end = false; }
    /// Hands the hook an action that copies the canvas into `temp_texture`.
    void Baking();

    bool start = false;
    bool end = false;
    std::shared_ptr<RenderTexture> temp_texture;
    Callback<void(Handle<BakingMaterial>, Action)> tweenCallbck;

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<toolkit::Painter> controller;
    Handle<SceneObject> trace;
};

}  // namespace pomari::minigames::CCWrite
