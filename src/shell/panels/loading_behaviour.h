#pragma once

#include "engine/scene/scene_script.h"
#include "engine/ui/text.h"

namespace pomari::shell {

/// The small panel with a spinner that is shown while the app waits for a server.
class LoadingBehaviour : public SceneScript {
public:
    static void Describe(Type<LoadingBehaviour>& type);

    void ShowLoading(const std::string& title);
    void HideLoading() { Owner().SetActive(false); }
    bool IsShowLoading() const { return Owner().IsActive(); }

private:
    void OnFrame() override;

    Handle<Text> textTitle;
    Handle<SceneObject> goLoading;
};

}  // namespace pomari::shell
