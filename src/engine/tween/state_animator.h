#pragma once

#include "engine/scene/component.h"
#include "engine/tween/state_graph.h"

namespace pomari {

/// Animates its object and those below it by the named states of a `StateGraph`, in game time.
class StateAnimator : public Component {
public:
    static void Describe(Type<StateAnimator>& type);

    float speed = 1;  ///< 0 holds the present pose.

    std::shared_ptr<StateGraph> Graph() const { return graph; }
    /// Resets the parameters and goes to the graph's entry state.
    void SetGraph(std::shared_ptr<StateGraph> value);

    /// Starts a state from its beginning. An unknown name is a logged error.
    void Play(const std::string& stateName);
    /// Empty while no state has been entered.
    std::string CurrentState() const { return state ? state->name : std::string(); }
    /// How many times the state's duration has passed; it goes on counting after the end.
    float NormalizedTime() const;

    /// These throw when the graph has no such parameter.
    int GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int value);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    bool MayTake(const StateGraph::Transition& transition) const;
    void Pose();
    void SendDueEvents();

    std::shared_ptr<StateGraph> graph;
    StateGraph::Parameters parameters;
    const StateGraph::State* state = nullptr;
    std::vector<Handle<SceneObject>> targets;  ///< One for each of the state's tracks.
    double time = 0;
    size_t eventsSent = 0;   ///< Since the state was entered, over all its loops.
    uint64_t playCount = 0;  ///< Tells when a script that the animator set off has started another state.
    bool isCreated = false;
};

}  // namespace pomari
