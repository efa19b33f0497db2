#include "shell/rest/play_time_watch.h"

#include "engine/core/game_time.h"
#include "loading/loading_ctrl.h"
#include "shell/rest/study_time_service.h"

namespace pomari::shell {
namespace {

const Registration<PlayTimeWatch, SceneScript> kRegistration("PlayTimeWatch");

constexpr float kCheckSeconds = 1;

}  // namespace

void PlayTimeWatch::OnStart() {
    SetPlaying(true);
    StartRoutine(Watch());
}

void PlayTimeWatch::SetPlaying(bool value) {
    // A second pause would count the same stretch again, and a second beginning would lose it.
    if (std::exchange(isPlaying, value) == value) return;
    StudyTimeService& service = StudyTimeService::getInstance();
    isPlaying ? service.BeginPlay() : service.PausePlay();
}

Routine PlayTimeWatch::Watch() {
    while (true) {
        co_await Seconds(kCheckSeconds);
        if (loading::LoadingCtrl::getInstance().IsLoading) continue;
        if (isPlaying && game_time::Scale() > 0) StudyTimeService::getInstance().CheckPlayTime();
    }
}

}  // namespace pomari::shell
