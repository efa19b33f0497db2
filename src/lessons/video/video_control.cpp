#include "lessons/video/video_control.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"

namespace pomari::lessons {
namespace {

const Registration<VideoControl, SceneScript> kRegistration("VideoControl");

}  // namespace

void VideoControl::Describe(Type<VideoControl>& type) {
    type.Field("video", &VideoControl::video).Field("IsFinish", &VideoControl::IsFinish);
}

void VideoControl::OnStart() {
    const auto finish = [this] {
        log::Info("播放完成");
        IsFinish = true;
    };
    player = Owner().ChildAt(1)->Get<VideoPlayer>();
    player->onFirstFrame.Add([] { log::Info("第一帧开始"); });
    player->onFinished.Add({this, finish});
    Owner().ChildAt(2)->Get<Button>()->onClick.Add({this, &VideoControl::Toggle});
    player->Open(video);
    player->Pause();
}

void VideoControl::Toggle() {
    if (std::exchange(IsFinish, false)) return player->Open(video);
    player->IsPlaying() ? player->Pause() : player->Play();
}

}  // namespace pomari::lessons
