#pragma once

#include "engine/scene/scene.h"
#include "loading/loading_type.h"

namespace pomari {
class SceneObject;
}

namespace pomari::loading {

/// One scene change that waits in `LoadingCtrl`'s queue and is begun once the screen is covered.
class BaseLoadCtrl : public Object {
public:
    static constexpr const char* kSceneFailed = "场景加载不成功";

    BaseLoadCtrl();

    /// Returns at once. The item clears `LoadingCtrl::IsLoading` when its scene is up.
    virtual void Begin() = 0;
    /// Ends whatever is still under way, so that nothing opens late.
    virtual void Cancel();

    LoadingType LoadSceneType = LoadingType::Loading1;
    bool AutoTranstion = false;
    /// The way back, during the load and from the scene.
    Action ActionBack;
    // For the in-lesson back button.
    Action ActionReset;
    bool NoAlertMsg = false;
    Callback<void(Handle<SceneObject>)> ActionBackCustom;

protected:
    /// Runs a routine until the item is cancelled, whatever scene is open.
    void Run(Routine routine) { routines::Start(*this, std::move(routine)); }
    /// False, after telling the user, when the scene cannot be loaded.
    RoutineOf<bool> OpenScene(std::string name);
    /// Shows the in-lesson back button with this item's actions.
    void ShowBackButton() const;
    /// Shows a dialog whose button leads back. An empty message shows nothing.
    static void ShowFailure(const std::string& msg);
    /// Tells everyone that the scene is up, which takes a transition away.
    static void AnnounceScene();

private:
    SceneLoad mAsyncOperation;
};

}  // namespace pomari::loading
