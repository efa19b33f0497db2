#pragma once

#include "engine/scene/scene_script.h"
#include "engine/ui/image.h"
#include "promotion/app_recommend_type.h"

namespace pomari::promotion {

/// The three buttons of a detail page.
class AppRecommendButtonClick : public SceneScript {
public:
    static void Describe(Type<AppRecommendButtonClick>& type);

    /// Starts the trial lesson, after downloading it if need be.
    void ClickExperience();
    /// Opens the subject's mini-program or web page.
    void ClickBuy();
    /// Opens the subject's app, or its download page.
    void ClickDownload();
    void ClickShare();

private:
    void OnStart() override;

    Handle<Image> SrartImg;  ///< The picture of the download button.
    AppRecommendType appRecommendType = AppRecommendType::Spell;
};

}  // namespace pomari::promotion
