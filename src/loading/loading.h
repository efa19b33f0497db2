#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::loading {

class BaseLoadCtrl;

/// The script of "LoadingScene": shows the current item's loading screen, begins the item, and later offers a way back.
class Loading : public SceneScript {
public:
    static void Describe(Type<Loading>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void BeginItem();
    void ClickBack();

    Handle<SceneObject> btnBack;
    Handle<BaseLoadCtrl> item;
};

}  // namespace pomari::loading
