/*
 * Plays the states of a graph on an object. Play enters a state, resolves its tracks to objects
 * and poses them at once; after that, each late frame takes at most one transition, moves time on,
 * poses again and sends the events that are due. Poses and events can run scripts that call back
 * into Play or SetGraph, so the loops compare playCount with the value they started with and stop
 * when it has changed.
 */
#include "engine/tween/state_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/game_time.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace pomari {
namespace {

const Registration<StateAnimator, Component> kRegistration("StateAnimator");

/// Keeps rounding from delaying what is due after a whole number of frames.
constexpr double kTimeTolerance = 1e-5;

bool Repeats(const StateGraph::State& state) { return state.loops && state.duration > 0; }

}  // namespace

void StateAnimator::Describe(Type<StateAnimator>& type) {
    type.Property("graph", &StateAnimator::Graph, &StateAnimator::SetGraph)
        .Field("speed", &StateAnimator::speed)
        .Property("state", &StateAnimator::CurrentState)
        .Property("normalizedTime", &StateAnimator::NormalizedTime)
        .Method("GetInt", &StateAnimator::GetInt, {"name"})
        .Method("SetInt", &StateAnimator::SetInt, {"name", "value"})
        .Method("Play", &StateAnimator::Play, {"state"});
}

void StateAnimator::SetGraph(std::shared_ptr<StateGraph> value) {
    graph = std::move(value);
    parameters = graph ? graph->parameters : StateGraph::Parameters();
    // The old state belongs to the graph just released, so the pointer must not outlive this call.
    // The new count also ends a Pose or event loop that is still running further up the stack.
    state = nullptr;
    ++playCount;
    // Before creation the graph is only stored, and OnCreate enters its entry state later.
    if (isCreated) OnCreate();
}

void StateAnimator::Play(const std::string& stateName) {
    const StateGraph::State* next = graph ? graph->Find(stateName) : nullptr;
    if (!next) return log::Error("{} has no animator state \"{}\"", Owner().Path(), stateName);

    state = next;
    time = 0;
    eventsSent = 0;
    ++playCount;
    targets.clear();
    for (const StateGraph::Track& track : state->tracks) {
        // A missing object still takes its place as an empty handle, because Pose matches targets
        // to tracks by index.
        targets.push_back(track.path == "." ? OwnerHandle() : Owner().Child(track.path));
        if (!targets.back()) log::Error("{} has no \"{}\" for {} to animate", Owner().Path(), track.path, graph->name);
    }
    Pose();
}

float StateAnimator::NormalizedTime() const {
    if (!state) return 0;
    // A state without a duration counts as finished from the start, so a transition that waits for
    // the end can leave it on the next frame.
    return state->duration > 0 ? static_cast<float>((time + kTimeTolerance) / state->duration) : 1;
}

int StateAnimator::GetInt(const std::string& name) const {
    const auto found = parameters.find(name);
    if (found == parameters.end()) throw Error("{} has no animator parameter \"{}\"", Owner().Path(), name);
    return found->second;
}

void StateAnimator::SetInt(const std::string& name, int value) {
    // GetInt throws for an unknown name, which keeps the assignment from adding a parameter that
    // the graph lacks.
    if (GetInt(name) != value) parameters[name] = value;
}

void StateAnimator::OnCreate() {
    isCreated = true;
    if (!state && graph && !graph->entry.empty()) Play(graph->entry);
}

void StateAnimator::OnLateFrame() {
    const float seconds = game_time::Delta() * speed;
    if (!state || seconds <= 0) return;

    // Transitions come before time moves on, so that scripts have had a frame in which to see a state's end.
    const auto taken = std::ranges::find_if(state->transitions, [this](const auto& next) { return MayTake(next); });
    // The first match in the graph's order wins. Play sets time to 0, so the new state receives
    // this frame's seconds in full.
    if (taken != state->transitions.end()) Play(taken->to);
    time += seconds;
    Pose();
    SendDueEvents();
}

bool StateAnimator::MayTake(const StateGraph::Transition& transition) const {
    // Both sides must be sorted. Each name and value in the condition has to be present among the
    // parameters, and an empty condition holds at once.
    return (!transition.waitsForEnd || NormalizedTime() >= 1) && std::ranges::includes(parameters, transition.when);
}

void StateAnimator::Pose() {
    if (!state) return;
    // Held here, because an object that a track activates may replace the graph.
    const std::shared_ptr<StateGraph> playing = graph;
    const double now = time + kTimeTolerance;
    // A state that does not loop runs on past its last key, where the tracks hold their final
    // value.
    const auto place = static_cast<float>(Repeats(*state) ? std::fmod(now, state->duration) : now);
    for (size_t i = 0, play = playCount; play == playCount && i < targets.size(); ++i) {
        if (targets[i]) state->tracks[i].pose(*targets[i], place);
    }
}

void StateAnimator::SendDueEvents() {
    for (const uint64_t play = playCount; play == playCount && state && !state->events.empty();) {
        // Counts events across loops: with two events, a duration of 2 and three sent, the next is
        // the second event of pass 1, and a cue at 0.5 falls due at 2.5. A long frame can send
        // several passes in one go.
        const size_t pass = eventsSent / state->events.size();
        const StateGraph::Cue& due = state->events[eventsSent % state->events.size()];
        if (pass > 0 && !Repeats(*state)) return;
        if (static_cast<double>(pass) * state->duration + due.time > time + kTimeTolerance) return;
        // Counted before sending, because a receiver that calls Play resets the counter, and a
        // later increment would skip the new state's first event.
        ++eventsSent;
        // A copy, because the receiver may replace the graph.
        const StateGraph::Cue event = due;
        event.argument ? Owner().Send(event.method, *event.argument) : Owner().Send(event.method);
    }
}

}  // namespace pomari
