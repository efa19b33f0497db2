#pragma once

#include <variant>

#include "engine/scene/scene_script.h"
#include "engine/skeleton/armature.h"
#include "toolkit/animator/animator_mini_model_class.h"

namespace pomari::toolkit {

class StateLabel;

/// A state machine over one armature. Its states are the children that carry a `StateLabel`, named as the child.
class AnimatorMini : public SceneScript {
public:
    /// A parameter's name, or its index in `parameters`.
    using Key = std::variant<std::string, int>;
    /// Listeners get the state's name, and an action that does nothing.
    using AnimatorEvents = Event<std::string, Action>;

    static void Describe(Type<AnimatorMini>& type);

    /// Throws when the name is taken.
    void AddState(const std::string& key, Handle<StateLabel> sender);
    /// Starts the machine in its default state.
    void ApplyBuiltInMotion();
    /// Throws for an unknown state. Changing to the current state does not restart its animation.
    void ChangeState(const std::string& tag);

    /// Without a parameter of that key and type, a setter warns, and a getter warns and throws.
    void SetInteger(const Key& key, int value);
    void SetFloat(const Key& key, float value);
    void SetBool(const Key& key, bool value);
    int GetInteger(const Key& key);
    float GetFloat(const Key& key);
    bool GetBool(const Key& key);

    /// A listener runs when its state is entered. With `anim_over` it runs when the state's animation has first played
    /// through instead, and once more when the state is left after that.
    void AddListener(const std::string& state, bool anim_over, Action events);
    void RemoveListenerAll(const std::string& state, bool anim_over);
    /// With `anim_over`, only for a state that has such listeners.
    void RemoveListenerAllAndAddNew(const std::string& state, bool anim_over, Action events);
    /// Runs once, after the machine has started.
    void AfterInit(Action callback) { afterInit.Add(std::move(callback)); }

    /// One frame. `AnimatorSystem` calls it.
    void RunIn();
    /// Seconds since the state started or last came round.
    float Progress() const { return progress; }

    Handle<Armature> anim;
    bool auto_apply = true;
    int defaultState = 0;
    std::vector<AnimatorMiniModelClass::ParametersField> parameters;

    float duration = 0;
    std::string current_state;
    /// The transition that waits for the end of the current round.
    Action toNextState;
    AnimatorEvents onAnimationStart;
    AnimatorEvents onAnimationOver;

private:
    using ParametersField = AnimatorMiniModelClass::ParametersField;
    using ParameterType = AnimatorMiniModelClass::ParameterType;

    void OnCreate() override;
    void OnStart() override;

    void DoCallback() { std::exchange(afterInit, {})(); }
    void ResetState();
    void RunState(const std::string& state);
    void RunOverListeners();
    std::vector<ParametersField*> Matching(const Key& key, ParameterType type);
    std::vector<ParametersField*> ToSet(const Key& key, ParameterType type);
    const ParametersField& ToGet(const Key& key, ParameterType type);

    std::map<std::string, Handle<StateLabel>> tree;
    std::map<std::string, Event<>> bleedtree;
    Event<> afterInit;
    float progress = 0;
    bool is_current = false;  ///< The current state's animation has played through.
    bool isApply = false;
    std::vector<std::string> entering;  ///< The changes of state under way, inside one another.
};

}  // namespace pomari::toolkit
