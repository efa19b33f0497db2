/*
 * Registers the list components of a writing scene and the board switch under the names by which
 * scenes refer to them, together with the fields that a scene fills.
 */
#include "minigames/writing/stroke_lists.h"

namespace pomari::minigames::CCWrite {
namespace {

// The lists are public, so a lambda can describe them here; BoardSwitch keeps its link private and
// needs a static member.
const Registration<AreaCache, SceneScript> kAreas("AreaCache", [](auto& type) {
    type.Field("polygonCollider2Ds", &AreaCache::polygonCollider2Ds);
});
const Registration<AudioCache, SceneScript> kVoices("AudioCache", [](auto& type) {
    type.Field("audioClips", &AudioCache::audioClips);
});
const Registration<CheckDataCache, SceneScript> kCheckData("CheckDataCache", [](auto& type) {
    type.Field("datas", &CheckDataCache::datas);
});
const Registration<AudioClipCache, SceneScript> kEffects("AudioClipCache", [](auto& type) {
    type.Field("clips", &AudioClipCache::clips);
});
const Registration<ImageCache, SceneScript> kImages("ImageCache",
                                                    [](auto& type) { type.Field("sprites", &ImageCache::sprites); });
const Registration<BoardSwitch, SceneScript> kBoardSwitch("BoardSwitch");

}  // namespace

void BoardSwitch::Describe(Type<BoardSwitch>& type) {
    // UpdateBoard is registered by name as well, which lets a scene event call it.
    type.Field("cache", &BoardSwitch::cache).Method("UpdateBoard", &BoardSwitch::UpdateBoard);
}

}  // namespace pomari::minigames::CCWrite
