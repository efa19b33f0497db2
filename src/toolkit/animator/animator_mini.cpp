/*
 * Steps an armature through named states. RunIn adds up frame time and, when a round ends, runs
 * the state's over listeners on the first pass, then runs the state's label again and the
 * transition which that label armed. ChangeState closes the old state and hands over to the new
 * label, which plays its animation and writes current_state, duration and toNextState back into
 * the animator. Labels must have registered through AddState before a state can be run.
 */
#include "toolkit/animator/animator_mini.h"

#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "toolkit/animator/animator_system.h"
#include "toolkit/animator/state_label.h"

namespace pomari::toolkit {
namespace {

using AnimatorMiniModelClass::ParameterType;

const Registration<AnimatorMini, SceneScript> kRegistration("AnimatorMini");

// A transition without exit time changes the state from inside the change that entered its state. Far more such
// changes inside one another than an animator has states can only be states that pass into each other without end.
constexpr size_t kMostChangesInside = 64;
// Must not exceed kMostChangesInside, because the error text starts at entering.size() -
// kStatesNamed: with 64 changes under way it names entries 60 to 63.
constexpr size_t kStatesNamed = 4;

/// Notes a change of state for as long as it is under way.
class Entering {
public:
    Entering(std::vector<std::string>& chain, const std::string& tag) : chain(chain) { chain.push_back(tag); }
    // Runs when a change throws as well, so a failed change does not go on counting towards the
    // limit.
    ~Entering() { chain.pop_back(); }
    Entering(const Entering&) = delete;
    Entering& operator=(const Entering&) = delete;

private:
    std::vector<std::string>& chain;
};

std::string WarnOfNoMatch(const AnimatorMini::Key& key, ParameterType type, bool quoted) {
    // In the order of ParameterType, whose value is the index.
    constexpr const char* kTypeNames[] = {"Float", "Integer", "Bool"};
    const std::string name =
        std::visit([&](const auto& value) { return Format("{0}{1}{0}", quoted ? "\"" : "", value); }, key);
    std::string text = Format("waring: {} is not an {} parameter", name, kTypeNames[static_cast<int>(type)]);
    log::Warning("{}", text);
    return text;
}

}  // namespace

void AnimatorMini::Describe(Type<AnimatorMini>& type) {
    type.Field("anim", &AnimatorMini::anim)
        .Field("auto_apply", &AnimatorMini::auto_apply)
        .Field("parameters", &AnimatorMini::parameters)
        .Field("defaultState", &AnimatorMini::defaultState)
        .Method("ChangeState", &AnimatorMini::ChangeState);
}

void AnimatorMini::OnCreate() {
    const auto system = SceneObject::FindFirst<AnimatorSystem>();
    (system ? *system : SceneObject::Create("AnimatorSystem").Add<AnimatorSystem>()).AddAnimator(this);
}

void AnimatorMini::OnStart() {
    if (auto_apply) ApplyBuiltInMotion();
}

// A key for which Child gives nothing is passed over without an error. On a duplicate, emplace
// keeps the first label.
void AnimatorMini::AddState(const std::string& key, Handle<StateLabel> sender) {
    if (Child(key) && !tree.emplace(key, sender).second) throw Error("{} has two states \"{}\"", Owner().Path(), key);
}

void AnimatorMini::ApplyBuiltInMotion() {
    // Set before RunState, since a transition without exit time calls ChangeState from inside it,
    // and ChangeState returns early while this is false.
    isApply = true;
    toNextState = {};
    const auto child = Owner().ChildAt(defaultState);
    // Without a child at that index the name is empty, and RunState throws unless a state is
    // registered under the empty name.
    const std::string idle = child ? child->name : "";
    onAnimationStart(idle, {});
    RunState(idle);
    // Last, so that the callbacks find the machine already in a state. If RunState throws, they
    // stay queued.
    DoCallback();
}

void AnimatorMini::ChangeState(const std::string& tag) {
    if (!isApply) {
        if (!auto_apply) log::Info("the motion is not apply, use ApplyBuiltInMotion instead");
        return;
    }
    if (entering.size() >= kMostChangesInside) {
        std::string last;
        for (size_t index = entering.size() - kStatesNamed; index < entering.size(); ++index)
            last += entering[index] + ", ";
        throw Error("{} changes from state to state without end: {}{}", Owner().Path(), last, tag);
    }
    const Entering change(entering, tag);
    // Cleared first, so that a listener that changes the state itself is not run again from inside.
    if (std::exchange(is_current, false)) {
        RunOverListeners();
        onAnimationOver(current_state, {});
    }
    // Resets the time here because the label leaves it alone. Changing to the current state
    // therefore starts a new round of time while the animation plays on.
    ResetState();
    onAnimationStart(tag, {});
    log::Info("+[Animator info], play: {}", tag);
    RunState(tag);
}

// Writes every parameter that matches, so two of the same name and type stay equal; the getters
// read the last of them.
void AnimatorMini::SetInteger(const Key& key, int value) {
    for (ParametersField* parameter : ToSet(key, ParameterType::Int)) parameter->int_value = value;
}

void AnimatorMini::SetFloat(const Key& key, float value) {
    for (ParametersField* parameter : ToSet(key, ParameterType::Float)) parameter->float_value = value;
}

void AnimatorMini::SetBool(const Key& key, bool value) {
    for (ParametersField* parameter : ToSet(key, ParameterType::Bool)) parameter->bool_value = value;
}

int AnimatorMini::GetInteger(const Key& key) { return ToGet(key, ParameterType::Int).int_value; }

float AnimatorMini::GetFloat(const Key& key) { return ToGet(key, ParameterType::Float).float_value; }

bool AnimatorMini::GetBool(const Key& key) { return ToGet(key, ParameterType::Bool).bool_value; }

// With anim_over the listener is kept under any name, even before such a state exists. Without it,
// a listener for an unregistered state is dropped.
void AnimatorMini::AddListener(const std::string& state, bool anim_over, Action events) {
    if (anim_over) {
        bleedtree[state].Add(std::move(events));
    } else if (tree.contains(state)) {
        tree[state]->PlusEvent(std::move(events));
    }
}

void AnimatorMini::RemoveListenerAll(const std::string& state, bool anim_over) {
    if (anim_over) {
        bleedtree.erase(state);
    } else if (tree.contains(state)) {
        tree[state]->SetEvent({});
    }
}

void AnimatorMini::RemoveListenerAllAndAddNew(const std::string& state, bool anim_over, Action events) {
    if (anim_over && !bleedtree.contains(state)) return;
    RemoveListenerAll(state, anim_over);
    AddListener(state, anim_over, std::move(events));
}

void AnimatorMini::RunIn() {
    if (current_state.empty()) return;
    progress += game_time::Delta();
    // The round ends on the first frame past the duration, and the excess is dropped: with a
    // duration of 1 and frames of 0.4, the sum 1.2 ends it and the next round starts from 0, not
    // 0.2.
    if (progress <= duration) return;

    progress = 0;
    if (!is_current) {
        // A copy, as a listener may change current_state.
        const std::string state = current_state;
        RunOverListeners();
        // A state that a listener has just started has not played through.
        if (current_state != state) return;
        // Set before RunState: an immediate transition in there goes through ChangeState, which
        // needs the flag to run the over listeners and clears it. Finding it still set afterwards
        // means that the state has stayed.
        is_current = true;
    }
    RunState(current_state);
    // After a transition without exit time, what is armed belongs to the end of the new state's round.
    if (is_current) toNextState();
}

void AnimatorMini::ResetState() {
    progress = 0;
    is_current = false;
}

void AnimatorMini::RunState(const std::string& state) {
    const auto found = tree.find(state);
    if (found == tree.end()) throw Error("{} has no state \"{}\"", Owner().Path(), state);
    found->second->Run();
}

void AnimatorMini::RunOverListeners() {
    // Looks up with find, since indexing would leave an empty event that
    // RemoveListenerAllAndAddNew takes for existing listeners.
    if (const auto found = bleedtree.find(current_state); found != bleedtree.end()) found->second();
}

// A key matches by the kind it holds: the number 0 is the first parameter, the text "0" only one
// of that name. The pointers lead into parameters and hold until that vector is resized.
auto AnimatorMini::Matching(const Key& key, ParameterType type) -> std::vector<ParametersField*> {
    std::vector<ParametersField*> matches;
    for (int index = 0; index < std::ssize(parameters); ++index) {
        ParametersField& parameter = parameters[index];
        if (parameter.selection == type && (key == Key(index) || key == Key(parameter.condition)))
            matches.push_back(&parameter);
    }
    return matches;
}

auto AnimatorMini::ToSet(const Key& key, ParameterType type) -> std::vector<ParametersField*> {
    auto matches = Matching(key, type);
    if (matches.empty())
        WarnOfNoMatch(key, type, type != ParameterType::Bool || std::holds_alternative<std::string>(key));
    return matches;
}

auto AnimatorMini::ToGet(const Key& key, ParameterType type) -> const ParametersField& {
    const auto matches = Matching(key, type);
    if (matches.empty()) throw Error(WarnOfNoMatch(key, type, false));
    return *matches.back();
}

}  // namespace pomari::toolkit
