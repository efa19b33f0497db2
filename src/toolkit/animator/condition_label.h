#pragma once

#include "engine/scene/scene_script.h"
#include "toolkit/animator/animator_mini_model_class.h"

namespace pomari::toolkit {

/// A transition out of the state that its object lies under.
class ConditionLabel : public SceneScript {
public:
    static void Describe(Type<ConditionLabel>& type);

    bool has_condition() const { return !_fields.empty(); }
    /// The last condition that can be tested decides. A transition without conditions passes.
    bool Passes(const std::vector<AnimatorMiniModelClass::ParametersField>& parameters) const;

    /// Waits for the end of the animation's round.
    bool HasExitTime = true;
    /// "None" switches the transition off.
    std::string next_tag = "idle";
    std::vector<AnimatorMiniModelClass::ConditionField> _fields;

private:
    void OnCreate() override;
};

}  // namespace pomari::toolkit
