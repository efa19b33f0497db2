#pragma once

#include <vector>

#include "engine/scene/scene_script.h"

/// The English lesson's tap-the-card game, in the scene "ClickCard": every card is tapped once, and says its word.
namespace pomari::minigames::ClickCard {

namespace Config {

/// One entry of the configuration's "scene_info".
struct InfoBase {
    std::string armature_name;
    std::string armature_path;
    std::string texture_path;
    /// Each card's word clip.
    std::vector<std::string> level_info{""};
};

}  // namespace Config

/// The game's configuration, and its count of finished taps.
class GlobalManager : public SceneScript {
public:
    static constexpr const char* data_path = "Animations/ClickCard/";
    static constexpr const char* wav_path = "ClickCardAudios/";
    static constexpr int id = 1;

    static void Describe(Type<GlobalManager>& type);

    const std::string& GetTexture() const { return entry.texture_path; }
    const std::string& GetArmature() const { return entry.armature_name; }
    const std::string& GetArmatureData() const { return entry.armature_path; }
    const std::vector<std::string>& GetAudioClip() const { return entry.level_info; }

    /// Ends the game with a scene, which is loaded by name unless a way to load it is given.
    static void GameSetToScene(const std::string& scene_name, Callback<void(std::string)> customer_load_method);
    static void GameSetToScene(Action method);

    static inline Handle<GlobalManager> _instance;
    static inline int step = 0;

private:
    void OnCreate() override;

    std::string path = "Json/DBConfig";
    Config::InfoBase entry;
};

}  // namespace pomari::minigames::ClickCard
