#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_script.h"
#include "toolkit/paint/painter_progress_checker.h"

/// The game in which a child writes a character, stroke by stroke. See docs/chinese-lesson.md.
namespace pomari::minigames::CCWrite {

// Lists that a writing scene fills, most with one entry for each stroke. A missing entry throws.

struct AreaCache : SceneScript {
    Handle<PolygonCollider2D> GetPolygonCollider2D(int index) const { return polygonCollider2Ds.at(index); }
    std::vector<Handle<PolygonCollider2D>> polygonCollider2Ds;
};

struct AudioCache : SceneScript {
    std::shared_ptr<AudioClip> GetAudioClip(int index) const { return audioClips.at(index); }
    std::vector<std::shared_ptr<AudioClip>> audioClips;
};

struct CheckDataCache : SceneScript {
    std::shared_ptr<toolkit::PainterCheckData> GetPainterCheckData(int index) const { return datas.at(index); }
    std::vector<std::shared_ptr<toolkit::PainterCheckData>> datas;
};

/// The sound effects of the reward scene.
struct AudioClipCache : SceneScript {
    std::shared_ptr<AudioClip> GetAudioClip(int index) const { return clips.at(index); }
    std::vector<std::shared_ptr<AudioClip>> clips;
};

struct ImageCache : SceneScript {
    std::shared_ptr<Sprite> GetSprite(int index) const { return sprites.at(index); }
    std::vector<std::shared_ptr<Sprite>> sprites;
};

/// Lets a scene's events change the picture of the writing board.
class BoardSwitch : public SceneScript {
public:
    static void Describe(Type<BoardSwitch>& type);
    void UpdateBoard(int value) { Get<SpriteRenderer>()->sprite = cache->GetSprite(value); }

private:
    void OnStart() override { Get<SpriteRenderer>()->sortingOrder = 0; }

    Handle<ImageCache> cache;
};

/// Fills a link that the scene left empty with the scene's one component of that class.
template <class T>
void LinkIfEmpty(Handle<T>& link) {
    if (!link) link = SceneObject::FindFirst<T>();
}

}  // namespace pomari::minigames::CCWrite
