#pragma once

#include "loading/transitions/transition_behaviour.h"

namespace pomari::loading {

/// A picture that slides over the screen and leaves downwards.
class TransitionSpell : public TransitionBehaviour {
public:
    static void Describe(Type<TransitionSpell>& type);

protected:
    void TransitionInit() override;
    void HideTransition() override;

private:
    void OnTweenComplete(const std::string& text);

    Handle<SceneObject> imgTransition;
};

}  // namespace pomari::loading
