#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_script.h"
#include "engine/video/video_player.h"

namespace pomari::loading {
class BaseLoadCtrl;
}

namespace pomari::lessons {

/// Plays the videos of the current load item and goes on to the next item. After a lesson's closing video it stays,
/// and offers the subject's own app.
class RecommendVideo : public SceneScript {
public:
    static void Describe(Type<RecommendVideo>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    void ClickSkin();
    void ClickPlay();
    void ClickDownload();
    void PauseVideo();
    void ResetVideo();
    void FinishPlay();

    void PlayNextVideo();
    void OnFirstFrame();
    void OfferApp();
    void Leave();
    /// The queue has moved on, by this scene's doing or by the child's.
    bool HasLeft() const;

    void CheckButtonSkin();
    void CheckFullScreen();
    void SetFullScreen();
    void HideControlsLater();
    void SetFullScreenInvoke();
    void ShowButtons(bool isShown);
    void ShowPlayState();

    Handle<VideoPlayer> videoPlayer;
    Handle<SceneObject> btnPlay;
    Handle<SceneObject> btnSkin;
    Handle<SceneObject> btnDownload;
    Handle<AudioSource> audioEffect;
    std::shared_ptr<Sprite> spritePlay;
    std::shared_ptr<Sprite> spritePause;

    std::shared_ptr<loading::BaseLoadCtrl> item;
    std::vector<std::string> videoList;
    std::vector<std::string> videoNameList;
    size_t videoIndex = 0;  ///< The next entry to take.
    bool isEndVideo = false;
    bool isOver = false;
    bool fullScreen = false;  ///< The controls are hidden.
    bool canSetFullScreen = true;
    RoutineHandle pendingHide;
};

}  // namespace pomari::lessons
