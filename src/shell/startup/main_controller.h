#pragma once

#include <string>

#include "engine/scene/scene_script.h"

namespace pomari::shell {

/// Receives the main scene's two messages, from its buttons or from the host.
class MainController : public SceneScript {
public:
    static void Describe(Type<MainController>& type);

    /// Opens the home screen.
    void ClickSchool(const std::string& text);
    /// Opens the level list of the category with that id, by default pinyin.
    void ClickPositionGame(const std::string& text);
};

}  // namespace pomari::shell
