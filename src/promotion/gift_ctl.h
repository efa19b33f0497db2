#pragma once

#include <string>

#include "engine/platform/screen.h"
#include "engine/scene/scene_script.h"

namespace pomari::promotion {

/// The scene that waits behind the host's web view.
class GiftCtl : public SceneScript {
public:
    static void Describe(Type<GiftCtl>& type);

    /// The host's message that its web view has closed.
    void GoBack(const std::string& msg);

private:
    void OnStart() override;

    screen::Orientation mOrientation = screen::Orientation::EitherLandscape;
};

}  // namespace pomari::promotion
