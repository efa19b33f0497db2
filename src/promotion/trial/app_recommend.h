#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"
#include "engine/ui/scroll_view.h"
#include "promotion/app_recommend_type.h"

namespace pomari::promotion {

/// The carousel of the family's other subjects.
class AppRecommend : public SceneScript {
public:
    static void Describe(Type<AppRecommend>& type);

    /// The four subjects that the app of that id shows: all but its own.
    static std::vector<AppRecommendType> SubjectsFor(const std::string& appId);

    void ClickBack();
    void IndexChange(int page);
    /// Lets the item that comes to the middle grow, and the one that leaves it shrink.
    void OnValueChange(Vec2 position);

private:
    void OnStart() override;
    void OnLateFrame() override { OnValueChange(rect->NormalizedPosition()); }
    void AddItem(AppRecommendType subject);
    void Greet(int page);

    Handle<AudioSource> audioDub;
    Handle<AudioSource> audioEffect;
    Handle<ScrollView> rect;

    std::vector<AppRecommendType> subjects;
    std::vector<Handle<SceneObject>> moreAnimas;
    std::vector<Handle<Armature>> moreAnimaDBs;
};

}  // namespace pomari::promotion
