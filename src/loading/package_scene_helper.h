#pragma once

#include <string>

namespace pomari::loading {

/// The short way to a built-in scene, through the loading scene. Whatever was queued is dropped.
class PackageSceneHelper {
public:
    static constexpr const char* kLevelList = "LevelScene";

    /// With `clearResource`, the lesson is released once the scene is up.
    static void LoadScene(const std::string& sceneName, bool clearResource = false);
    static void LoadMainScene() { LoadScene(kLevelList); }
    static void GoLoading();
};

}  // namespace pomari::loading
