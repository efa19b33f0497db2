/*
 * Builds one armature in `anim` as soon as its object is created, from the entry that
 * GlobalManager has read. The configuration gives the atlas path, and the skeleton path is derived
 * from it. Both are loaded before Build, which takes the strings that the loads return.
 * GlobalManager::_instance has to be set by then.
 */
#include "minigames/click_card/bind_skeleton.h"

#include "engine/core/log.h"
#include "engine/skeleton/armature.h"
#include "engine/skeleton/armature_factory.h"
#include "minigames/click_card/global_manager.h"

namespace pomari::minigames::ClickCard {
namespace {

const Registration<BindSkeleton, SceneScript> kRegistration("BindSkeleton");

std::string SkeletonBeside(std::string path) {
    constexpr std::string_view kAtlas = "texture";
    // Replaces every occurrence, so "card/texture_1" becomes "card/skeleton_1". The loop ends
    // because "skeleton" does not contain the word that is searched for.
    for (size_t at; (at = path.find(kAtlas)) != std::string::npos;) path.replace(at, kAtlas.size(), "skeleton");
    return path;
}

}  // namespace

void BindSkeleton::Describe(Type<BindSkeleton>& type) {
    type.Field("anim", &BindSkeleton::anim)
        .Field("animation_name", &BindSkeleton::animation_name)
        .Field("sortLayer", &BindSkeleton::sortLayer)
        .Field("dispose_on_awake", &BindSkeleton::dispose_on_awake);
}

void BindSkeleton::OnCreate() {
    const GlobalManager& config = *GlobalManager::_instance;
    log::Info("********armature_path={}{}", GlobalManager::data_path, config.GetArmatureData());
    const std::string texture_path = GlobalManager::data_path + config.GetTexture();
    ArmatureFactory& factory = ArmatureFactory::Shared();
    const std::string atlas = factory.LoadAtlas(texture_path);
    const std::string skeleton = factory.LoadSkeleton(SkeletonBeside(texture_path));

    Armature& card = *factory.Build(config.GetArmature(), skeleton, atlas, anim);
    card.sortingOrder = sortLayer;
    // Animations are named by their number in digits, so 1 plays "1".
    card.Play(std::to_string(animation_name));
    if (dispose_on_awake) Destroy();
}

}  // namespace pomari::minigames::ClickCard
