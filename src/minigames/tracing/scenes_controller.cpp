/*
 * Picks the next place from the number in the open scene's name: a higher-numbered tracing scene,
 * or the lesson's video and scene after the last one.
 */
#include "minigames/tracing/scenes_controller.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "lessons/drivers/spell_scene_helper.h"
#include "packages/recommend_res_service.h"

namespace pomari::minigames::tracing {
namespace {

using lessons::SpellSceneHelper;

constexpr int kLastScene = 3;

}  // namespace

void ScenesController::ChangeScene() const {
    const int level = GetSceneLevel();
    const bool hasNext = level < kLastScene;
    // From writescene_2 this gives writescene_3. In scene 3 it gives writescene_4, which is logged
    // but not loaded.
    const std::string next = Format("writescene_{}", level + 1);
    log::Info("haveNextScene={}scenePath= {}{}", hasNext ? "True" : "False",
              packages::RecommendResService::getInstance().GetWriteAssetBundlePath(SpellSceneHelper::LevelId), next);
    if (hasNext) return Scene::Load(next);
    SpellSceneHelper::LoadVideo(SpellSceneHelper::Names{"lesson_2.mp4", "scene_1.mp4"}, false);
    SpellSceneHelper::LoadScene("scene_1", false);
}

int ScenesController::GetSceneLevel() {
    std::string digits = Scene::Name();
    // Digits from anywhere in the name are joined, so a name with two separate numbers would give
    // one larger number.
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    if (const auto level = ParseInt(digits)) return *level;
    throw Error(Format("The tracing scene {} has no number in its name", Scene::Name()));
}

}  // namespace pomari::minigames::tracing
