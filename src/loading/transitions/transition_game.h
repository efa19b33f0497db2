#pragma once

#include "loading/transitions/transition_behaviour.h"

namespace pomari::loading {

/// The transition into a game: Zuv and Pim fly in over a sky, hover, and fly off.
class TransitionGame : public TransitionBehaviour {
public:
    static void Describe(Type<TransitionGame>& type);

private:
    void TransitionInit() override;
    void HideTransition() override;
    void OnTweenComplete(const std::string& text);
    void Hover(SceneObject& flier, Vec3 around, float seconds) const;
    void LoopZuv() const;
    void LoopPim() const;

    Handle<SceneObject> sky;
    Handle<SceneObject> zuv;
    Handle<SceneObject> pim;
    Vec3 zuvBeginPosition{0};
    Vec3 pimBeginPosition{0};
    float offset = 0;
};

}  // namespace pomari::loading
