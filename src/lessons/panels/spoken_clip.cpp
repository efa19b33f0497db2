#include "lessons/panels/spoken_clip.h"

#include "loading/caches/resources_util.h"

namespace pomari::lessons {

std::shared_ptr<AudioClip> SpokenClip::Load() const {
    return path.empty() ? clip : loading::ResourcesUtil::Load<AudioClip>(path);
}

}  // namespace pomari::lessons
