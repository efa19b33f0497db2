#pragma once

#include "engine/scene/scene_script.h"

namespace pomari {
class Template;
}

namespace pomari::toolkit {

class AnimatorMini;

/// Advances the scene's mini animators once a frame, in the order in which they were made. A destroyed animator keeps
/// its key, and is skipped.
class AnimatorSystem : public SceneScript {
public:
    void AddAnimator(Handle<AnimatorMini> animator);

    int Count() const { return static_cast<int>(pairs.size()); }
    Handle<AnimatorMini> operator[](int key) const { return pairs.at(key); }
    std::vector<Handle<AnimatorMini>> GetAnimatorMinis() const { return pairs; }
    /// The first animator on an object of that name.
    Handle<AnimatorMini> GetName(const std::string& value) const;

private:
    void OnFrame() override;

    std::vector<Handle<AnimatorMini>> pairs;
};

class AnimatorAttachTools {
public:
    /// Makes a template's animator below the object "Tree", under a name that no other object has.
    static Handle<AnimatorMini> LoadAnimator(const Template& animator);
};

}  // namespace pomari::toolkit
