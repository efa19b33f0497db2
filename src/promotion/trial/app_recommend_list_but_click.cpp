/*
 * Fills a carousel item with its app's thumbnail and reacts to taps on it. The field
 * `appRecommendType` decides only the picture; the subject that a tap opens is fixed by the click
 * method that is called.
 */
#include "promotion/trial/app_recommend_list_but_click.h"

#include "engine/scene/scene.h"
#include "promotion/app_list_service.h"
#include "promotion/app_recommend_helper.h"
#include "toolkit/async_image_behaviour.h"

namespace pomari::promotion {
namespace {

const Registration<AppRecommendListButClick, SceneScript> kRegistration("AppRecommendListButClick");

}  // namespace

void AppRecommendListButClick::Describe(Type<AppRecommendListButClick>& type) {
    type.Field("appRecommendType", &AppRecommendListButClick::appRecommendType)
        .Method("ClickChinese", &AppRecommendListButClick::ClickChinese)
        .Method("ClickMath", &AppRecommendListButClick::ClickMath)
        .Method("ClickEnglish", &AppRecommendListButClick::ClickEnglish)
        .Method("ClickSpell", &AppRecommendListButClick::ClickSpell)
        .Method("ClickVelmora", &AppRecommendListButClick::ClickVelmora);
}

void AppRecommendListButClick::OnStart() {
    const auto app = AppListService::getInstance().GetInfo(appRecommendType);
    // Without a record or a thumbnail address, the item keeps the picture it already has.
    if (!app || app->Thumb.empty()) return;
    toolkit::AsyncImageBehaviour::Instance().SetImage(app->Thumb, Child("imgTitle")->Get<Image>());
}

void AppRecommendListButClick::Open(AppRecommendType subject) {
    if (AppListService::getInstance().CheckAppInstall(subject)) return AppRecommendHelper::GoToApp(subject);
    // The choice has to be stored before the scene is loaded, because the detail page picks its
    // prefab from the helper as it starts.
    AppRecommendHelper::Choose(subject);
    Scene::Load("AppRecommendDetails");
}

}  // namespace pomari::promotion
