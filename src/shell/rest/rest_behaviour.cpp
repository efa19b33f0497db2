#include "shell/rest/rest_behaviour.h"

#include "shell/game_manager.h"
#include "shell/rest/study_time_service.h"

namespace pomari::shell {
namespace {

const Registration<RestBehaviour, SceneScript> kRegistration("RestBehaviour");

}  // namespace

void RestBehaviour::Describe(Type<RestBehaviour>& type) { type.Method("OnClickCancel", &RestBehaviour::OnClickCancel); }

void RestBehaviour::OnClickCancel() {
    // Owned by this screen, so that an answer which comes after the rest has run out ends nothing.
    GameManager::EnsureExists().ShowParentalgate({this, [] { StudyTimeService::getInstance().ResetPlayTime(); }});
}

}  // namespace pomari::shell
