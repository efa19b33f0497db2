/*
 * Shows the page of the chosen subject by instantiating its prefab into the container, and leads
 * back to where the user came from. Both the subject and the return scene are read from the
 * statics of `AppRecommendHelper`, so they have to be set before this scene starts.
 */
#include "promotion/trial/app_recommend_details.h"

#include "engine/core/format.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "loading/package_scene_helper.h"
#include "promotion/app_recommend_helper.h"
#include "shell/game_manager.h"

namespace pomari::promotion {
namespace {

const Registration<AppRecommendDetails, SceneScript> kRegistration("AppRecommendDetails");

}  // namespace

void AppRecommendDetails::Describe(Type<AppRecommendDetails>& type) {
    type.Field("container", &AppRecommendDetails::container).Method("ClickBack", &AppRecommendDetails::ClickBack);
}

void AppRecommendDetails::OnStart() {
    shell::GameManager::EnsureExists();
    // A trial level of 0 marks a subject without a trial; the page then falls back to Chinese.
    const bool isKnown = TrialLevelId(AppRecommendHelper::appType) != 0;
    const AppRecommendType subject = isKnown ? AppRecommendHelper::appType : AppRecommendType::Chinese;
    Instantiate(Format("Prefabs/{}Scroll", EnumNames(subject)[static_cast<size_t>(subject)]), container);
}

void AppRecommendDetails::ClickBack() {
    const std::string& backScene = AppRecommendHelper::BackScene;
    // An empty name means that the carousel is the way back. The main scene has a loader of its
    // own.
    if (backScene.empty()) {
        Scene::Load("AppRecommend");
    } else if (backScene == "MainScene") {
        loading::PackageSceneHelper::LoadMainScene();
    } else {
        loading::PackageSceneHelper::LoadScene(backScene);
    }
}

}  // namespace pomari::promotion
