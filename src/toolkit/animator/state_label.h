#pragma once

#include "engine/scene/scene_script.h"

namespace pomari::toolkit {

class AnimatorMini;

/// Makes its object a state of the `AnimatorMini` on its parent. The state's transitions are tested when it is entered
/// and whenever its animation comes round.
class StateLabel : public SceneScript {
public:
    static void Describe(Type<StateLabel>& type);

    /// The listeners that run when the state is entered.
    void SetEvent(Action listener);
    void PlusEvent(Action listener) { events.Add(std::move(listener)); }

    void Run();

    int motion = 0;  ///< The animation's number.
    bool loop = false;
    float time_scale = 1;

private:
    void OnCreate() override;
    void EvaluateTransitions(AnimatorMini& animator);

    Event<> events;
};

}  // namespace pomari::toolkit
