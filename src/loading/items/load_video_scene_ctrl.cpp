/*
 * Switches to the video scene and ends the loading state at once, leaving the check of the outcome
 * to the next frame.
 */
#include "loading/items/load_video_scene_ctrl.h"

#include "lessons/level_scene_helper.h"
#include "loading/loading_ctrl.h"

namespace pomari::loading {

Routine LoadVideoSceneCtrl::Load() {
    const std::string name = VideoSceneName.empty() ? "VideoScene" : VideoSceneName;
    lessons::LevelSceneHelper::ForbidPauseScene = false;
    Scene::Load(name);
    if (!NoAddBackButton) ShowBackButton();
    LoadingCtrl::getInstance().IsLoading = false;

    // The switch is judged by the active scene's name, one frame later.
    co_await NextFrame();
    if (Scene::Name() != name) ShowFailure(kSceneFailed);
}

}  // namespace pomari::loading
