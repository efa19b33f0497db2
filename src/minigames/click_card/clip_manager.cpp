/*
 * Loads one word clip for each configured card and, on request, plays the effect, then the word,
 * and then calls back. A card's id is its index in the list, so the order of the configuration has
 * to be kept.
 */
#include "minigames/click_card/clip_manager.h"

#include "engine/core/format.h"
#include "loading/caches/asset_bundle_manager.h"
#include "loading/caches/resources_util.h"
#include "minigames/click_card/global_manager.h"

namespace pomari::minigames::ClickCard {
namespace {

const Registration<ClipManager, SceneScript> kRegistration("ClipManager");

}  // namespace

void ClipManager::Describe(Type<ClipManager>& type) {
    type.Field("player", &ClipManager::player).Field("effect_audio", &ClipManager::effect_audio);
}

void ClipManager::OnStart() {
    for (const std::string& audio_name : GlobalManager::_instance->GetAudioClip()) {
        // A name "cat" gives "ClickCardAudios/1/cat". Every name adds an entry, if need be a null
        // one, so that ids and indexes stay in step.
        const std::string path = Format("{}{}/{}", GlobalManager::wav_path, GlobalManager::id, audio_name);
        // Opened by itself, without a lesson, the game has no words.
        clips.push_back(loading::AssetBundleManager::Current() ? loading::ResourcesUtil::Load<AudioClip>(path)
                                                               : nullptr);
    }
}

Routine ClipManager::Speak(int id, Callback<void(bool)> callback) {
    co_await Play(effect_audio);
    // Both sounds share one player, so the word starts only when the effect's time is over.
    co_await Play(clips.at(id));
    callback(true);
}

Seconds ClipManager::Play(const std::shared_ptr<AudioClip>& clip) {
    player->PlayClip(clip);
    return Seconds(clip ? clip->Length() : 0);
}

}  // namespace pomari::minigames::ClickCard
