#pragma once

#include "engine/scene/scene_script.h"
#include "promotion/app_recommend_type.h"

namespace pomari::promotion {

/// One item of the carousel. A tap opens the subject's app if it is installed, and otherwise its detail page.
class AppRecommendListButClick : public SceneScript {
public:
    static void Describe(Type<AppRecommendListButClick>& type);

    void ClickChinese() { Open(AppRecommendType::Chinese); }
    void ClickMath() { Open(AppRecommendType::Math); }
    void ClickEnglish() { Open(AppRecommendType::English); }
    void ClickSpell() { Open(AppRecommendType::Spell); }
    void ClickVelmora() { Open(AppRecommendType::Velmora); }

private:
    void OnStart() override;
    static void Open(AppRecommendType subject);

    AppRecommendType appRecommendType = AppRecommendType::Spell;
};

}  // namespace pomari::promotion
