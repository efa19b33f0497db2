/*
 * Reads the card game's entry from a JSON text and offers it to the other scripts through
 * `_instance`, beside a static count of finished taps. OnCreate has to run before they read it.
 */
#include "minigames/click_card/global_manager.h"

#include "engine/assets/asset_source.h"
#include "engine/assets/text_asset.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace pomari::minigames::ClickCard {
namespace {

const Registration<GlobalManager, SceneScript> kRegistration("GlobalManager");

}  // namespace

void GlobalManager::Describe(Type<GlobalManager>& type) { type.Field("path", &GlobalManager::path); }

void GlobalManager::OnCreate() {
    _instance = this;
    // The count is static and would otherwise carry over from an earlier visit.
    step = 0;
    const auto file = resources::Load<TextAsset>(path);
    // Without the file the entry keeps its defaults: empty names and a single empty clip.
    if (!file) return;
    const Json root = ParseJson(file->text);
    for (const Json& info : root.at("scene_info")) {
        if (info.value("id", 0) != id) continue;
        // The last {} drops that default clip, so the list ends up with one name for each card.
        entry = {info.value("armature_name", ""), info.value("armature_path", ""), info.value("texture_path", ""), {}};
        for (const Json& card : info.at("level_info")) entry.level_info.push_back(card.value("clip", ""));
    }
}

void GlobalManager::GameSetToScene(const std::string& scene_name, Callback<void(std::string)> customer_load_method) {
    if (scene_name.empty()) return log::Info("game set");
    customer_load_method ? customer_load_method(scene_name) : Scene::Load(scene_name);
}

void GlobalManager::GameSetToScene(Action method) {
    log::Info("game set");
    method();
}

}  // namespace pomari::minigames::ClickCard
