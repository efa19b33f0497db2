/*
 * Starts the globe's animation and a spoken line together, and loads the main scene when the
 * armature reports completion. The audio does not hold up that change, because no callback is
 * passed with it.
 */
#include "shell/startup/launch_behaviour.h"

#include "engine/scene/scene.h"
#include "shell/game_manager.h"
#include "toolkit/audio_helper.h"

namespace pomari::shell {
namespace {

const Registration<LaunchBehaviour, SceneScript> kRegistration("LaunchBehaviour");

}  // namespace

void LaunchBehaviour::Describe(Type<LaunchBehaviour>& type) {
    type.Field("armatureEarth", &LaunchBehaviour::armatureEarth).Field("audioDub", &LaunchBehaviour::audioDub);
}

void LaunchBehaviour::OnStart() {
    // Subscribed before `Play`, so that the event which leads on to the main scene cannot be
    // missed.
    armatureEarth->complete.Add({this, &LaunchBehaviour::earthEventHandler});
    armatureEarth->Play("1");
    GameManager::EnsureExists();
    PlayAudio(audioDub, "Launch/launch_dub");
}

void LaunchBehaviour::PlayAudio(Handle<AudioSource> source, const std::string& path, Action callback) {
    toolkit::AudioHelper::PlayAudioHosted(*this, source, path, std::move(callback));
}

void LaunchBehaviour::earthEventHandler(const std::string& /*type*/, const ArmatureEvent& /*event*/) {
    Scene::Load("MainScene");
}

}  // namespace pomari::shell
