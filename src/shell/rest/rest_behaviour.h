#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::shell {

/// The rest screen. Its countdown is `StudyTimeService`'s.
class RestBehaviour : public SceneScript {
public:
    static void Describe(Type<RestBehaviour>& type);

    /// Lets a grown-up end the rest.
    void OnClickCancel();
};

}  // namespace pomari::shell
