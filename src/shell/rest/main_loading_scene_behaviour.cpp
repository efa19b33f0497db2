#include "engine/scene/scene.h"
#include "engine/scene/scene_script.h"

namespace pomari::shell {
namespace {

constexpr float kShownSeconds = 1;

/// Goes on to the home screen after a moment.
class MainLoadingSceneBehaviour : public SceneScript {
    void OnStart() override {
        After(kShownSeconds, [] { Scene::LoadAsync("SchoolScene"); });
    }
};

const Registration<MainLoadingSceneBehaviour, SceneScript> kRegistration("MainLoadingSceneBehaviour");

}  // namespace
}  // namespace pomari::shell
