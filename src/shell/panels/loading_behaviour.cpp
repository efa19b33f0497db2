/*
 * Shows a waiting panel with a given text and turns its spinner for as long as frames arrive.
 */
#include "shell/panels/loading_behaviour.h"

#include "engine/core/game_time.h"

namespace pomari::shell {
namespace {

const Registration<LoadingBehaviour, SceneScript> kRegistration("LoadingBehaviour");

// At this speed a full turn takes 1.8 seconds.
constexpr float kSpinnerDegreesPerSecond = -200;

}  // namespace

void LoadingBehaviour::Describe(Type<LoadingBehaviour>& type) {
    type.Field("textTitle", &LoadingBehaviour::textTitle)
        .Field("goLoading", &LoadingBehaviour::goLoading)
        .Method("HideLoading", &LoadingBehaviour::HideLoading);
}

void LoadingBehaviour::ShowLoading(const std::string& title) {
    textTitle->text = title;
    Owner().SetActive(true);
}

// Scaling by the frame's duration keeps the speed the same at any frame rate.
void LoadingBehaviour::OnFrame() { goLoading->Turn(kSpinnerDegreesPerSecond * game_time::Delta()); }

}  // namespace pomari::shell
