#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::promotion {

/// The page about the subject that is being recommended. Trial lessons start from it and return to it.
class AppRecommendDetails : public SceneScript {
public:
    static void Describe(Type<AppRecommendDetails>& type);

    void ClickBack();

private:
    void OnStart() override;

    Handle<SceneObject> container;
};

}  // namespace pomari::promotion
