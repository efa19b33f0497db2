#pragma once

#include "engine/skeleton/armature.h"
#include "loading/transitions/transition_behaviour.h"

namespace pomari::loading {

/// The maths lessons' transition, which is all one armature: "1" shows it, "2" loops, and "3" hides it.
class TransitionMath : public TransitionBehaviour {
public:
    static void Describe(Type<TransitionMath>& type);

private:
    void TransitionInit() override;
    void HideTransition() override;
    void OnComplete(const std::string& type, const ArmatureEvent& event);
    void OnLoopComplete(const std::string& type, const ArmatureEvent& event);

    Handle<Armature> armatureAnim;
};

}  // namespace pomari::loading
