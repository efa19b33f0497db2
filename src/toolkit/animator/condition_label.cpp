/*
 * Decides whether a transition may be taken, by testing its conditions against the animator's
 * parameters; StateLabel asks through Passes and then acts on next_tag and HasExitTime.
 */
#include "toolkit/animator/condition_label.h"

namespace pomari::toolkit {
namespace {

using namespace AnimatorMiniModelClass;

const Registration<ConditionLabel, SceneScript> kRegistration("ConditionLabel");

constexpr const char* kNoState = "None";

// Nothing for a comparison outside the enum. Equal is exact for floats too.
template <class Number>
std::optional<bool> Compare(Number value, Comparison comparison, Number operand) {
    switch (comparison) {
        case Comparison::Equal: return value == operand;
        case Comparison::Greater: return value > operand;
        case Comparison::Less: return value < operand;
    }
    return std::nullopt;
}

// Nothing means that the condition cannot be tested, which Passes treats differently from a failed
// test.
std::optional<bool> Test(const ConditionField& field, const std::vector<ParametersField>& parameters) {
    if (field.condition < 0 || field.condition >= std::ssize(parameters)) return std::nullopt;
    const ParametersField& parameter = parameters[field.condition];
    switch (parameter.selection) {
        case ParameterType::Float: return Compare(parameter.float_value, field.selection, field.float_value);
        case ParameterType::Int: return Compare(parameter.int_value, field.selection, field.int_value);
        case ParameterType::Bool: return parameter.bool_value == field.bool_value;
    }
    return std::nullopt;
}

}  // namespace

void ConditionLabel::Describe(Type<ConditionLabel>& type) {
    type.Field("HasExitTime", &ConditionLabel::HasExitTime)
        .Field("next_tag", &ConditionLabel::next_tag)
        .Field("_fields", &ConditionLabel::_fields);
}

bool ConditionLabel::Passes(const std::vector<ParametersField>& parameters) const {
    bool passes = !has_condition();
    // Each result replaces the one before, and a condition without a result keeps it: true then
    // false gives false, false then true gives true, true then untestable stays true. If none can
    // be tested, the transition does not pass.
    for (const ConditionField& field : _fields) passes = Test(field, parameters).value_or(passes);
    return passes && next_tag != kNoState;
}

void ConditionLabel::OnCreate() {
    // Passes refuses this tag as well, so the transition stays off even if its object is activated
    // again.
    if (next_tag != kNoState) return;
    Owner().name += "(Not Active)";
    Owner().SetActive(false);
}

}  // namespace pomari::toolkit
