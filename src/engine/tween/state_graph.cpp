/*
 * Turns a JSON file into a graph of states that StateAnimator can play. Decode reads the
 * parameters and then the states, with a new StateReader for each, and checks the names between
 * them last. Each animated property becomes a function that samples its own keys at a given time
 * and applies the result to an object. Mistakes in the file throw while it is decoded, so a graph
 * that is returned has an entry, transitions and conditions that refer to things it holds.
 */
#include "engine/tween/state_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json_values.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace pomari {
namespace {

using namespace json_values;
using Pose = decltype(StateGraph::Track::pose);
using SpritePtr = std::shared_ptr<Sprite>;

// These overloads win over the template below when the type matches exactly; a bool or a sprite
// falls through to the template.
float Blend(float a, float b, float t) { return std::lerp(a, b, t); }
Vec2 Blend(Vec2 a, Vec2 b, float t) { return glm::mix(a, b, t); }
Vec3 Blend(Vec3 a, Vec3 b, float t) { return glm::mix(a, b, t); }
Color Blend(Color a, Color b, float t) {
    return {Blend(a.r, b.r, t), Blend(a.g, b.g, t), Blend(a.b, b.b, t), Blend(a.a, b.a, t)};
}
/// What cannot be blended holds until the next key.
template <class T>
T Blend(const T& a, const T&, float) {
    return a;
}

template <class T>
struct Key {
    float time;
    T value;
    EaseType ease;  ///< Of the way to this key.
};

// Needs at least one key, in rising order of time, which ReadKeys ensures. With linear keys 0 at
// time 0 and 10 at time 2, time 0.5 gives a quarter of the way, 2.5. Before the first key its
// value holds, and after the last key that one's.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float time) {
    // Takes the first key strictly later than the time. Of several keys at one time the last
    // therefore wins, which makes a sudden jump, and the division below never has a span of 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    if (next == keys.begin()) return next->value;
    const Key<T>& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Blend(last.value, next->value, Ease(next->ease, (time - last.time) / (next->time - last.time)));
}

// Works through the type descriptions instead of a fixed component class: every component on the
// object with a settable field called "sprite" receives it, and the others are passed over.
void SetSprite(SceneObject& object, const SpritePtr& sprite) {
    for (const auto& component : object.OwnedComponents()) {
        const Component& showing = *component;
        const TypeInfo* type = TypeInfo::Of(typeid(showing));
        if (const FieldInfo* field = type ? type->FindField("sprite") : nullptr; field && field->set) {
            field->set(*component, ToValue(sprite));
        }
    }
}

// Touches the object's own renderer and replaces its alpha too, so a color track and an alpha
// track on one object overwrite each other in the order of the tracks.
void SetColor(SceneObject& object, Color color) {
    if (const auto renderer = object.Get<Renderer>()) renderer->color = color;
}

void SetAlpha(SceneObject& object, float alpha) {
    // Eases such as easeOutBack overshoot, so a fade from 0 to 1 would otherwise leave the range.
    for (const auto renderer : object.GetAllBelow<Renderer>(true)) renderer->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

// A single number turns about the z axis.
Vec3 ReadRotation(const Json& json) { return json.is_number() ? Vec3(0, 0, ReadFloat(json)) : ReadVec3(json); }
// A single number scales all three axes alike.
Vec3 ReadScale(const Json& json) { return json.is_number() ? Vec3(ReadFloat(json)) : ReadVec3(json, 1); }

// Rejects a misspelt key, which would otherwise be ignored and leave its default in force.
void ExpectKeys(const Json& json, std::initializer_list<std::string_view> known) {
    for (const auto& member : ExpectObject(json).items()) {
        if (std::ranges::find(known, member.key()) == known.end()) throw Error("unknown key \"{}\"", member.key());
    }
}

StateGraph::Parameters ReadParameters(const Json& json) {
    StateGraph::Parameters parameters;
    for (const auto& entry : ExpectObject(json).items()) {
        parameters[entry.key()] = At(entry.key(), [&] { return ReadInt(entry.value()); });
    }
    return parameters;
}

// Gathers one state while its parts are read. Tracks and events share the state's duration, which
// grows to the latest time seen in either.
class StateReader {
public:
    explicit StateReader(AssetSource& assets) : assets(assets) {}

    StateGraph::State Read(const std::string& name, const Json& json) {
        ExpectKeys(json, {"duration", "loop", "tracks", "events", "transitions"});
        state.name = name;
        state.loops = ReadBool(json.value("loop", Json(false)));
        if (json.contains("tracks")) {
            for (const auto& object : ExpectObject(json["tracks"]).items()) {
                At(object.key(), [&] { ReadTracks(object.key(), object.value()); });
            }
        }
        if (json.contains("events")) At("events", [&] { ReadEvents(json["events"]); });
        if (json.contains("transitions")) At("transitions", [&] { ReadTransitions(json["transitions"]); });
        // Comes after the tracks and events, whose times have already set the shortest duration.
        // With a last key at 1.5, a stated 2 adds a pause of 0.5 at the end, while a stated 1
        // throws.
        if (json.contains("duration")) {
            const float duration = ReadFloat(json["duration"]);
            if (duration < state.duration) throw Error("the duration ends before the last key or event");
            state.duration = duration;
        }
        // Moves the state out, so a reader serves for one state only.
        return std::move(state);
    }

private:
    float ReadTime(const Json& json, float earliest) {
        const float time = ReadFloat(json);
        // Equal times pass, so two keys may share a moment. The caller gives the previous time of
        // the same list, or 0 for its first item, so separate tracks need not agree.
        if (time < earliest) throw Error("times must rise from 0");
        state.duration = std::max(state.duration, time);
        return time;
    }

    template <class Read, class Set>
    Pose ReadKeys(const Json& json, Read read, Set set) {
        // The type of the value follows from the function that reads it, and that type selects the
        // Blend which Sample uses.
        std::vector<Key<decltype(read(json))>> keys;
        for (const Json& key : ExpectList(json)) {
            if (!key.is_array() || key.size() < 2 || key.size() > 3) throw Error("expected [time, value, ease]");
            const float time = ReadTime(key[0], keys.empty() ? 0 : keys.back().time);
            // The ease describes the way that leads to this key, so on the first key it has no
            // effect.
            keys.push_back({time, read(key[1]), key.size() == 3 ? EaseNamed(ReadText(key[2])) : EaseType::linear});
        }
        if (keys.empty()) throw Error("expected at least one key");
        // The function keeps its own copy of the keys and does not depend on the JSON or the
        // reader, both of which are gone when it runs. std::invoke lets the setter be a member of
        // SceneObject or a free function.
        return [keys, set](SceneObject& object, float time) { std::invoke(set, object, Sample(keys, time)); };
    }

    Pose ReadProperty(const std::string& property, const Json& keys) {
        if (property == "position") return ReadKeys(keys, ReadVec2, &SceneObject::SetAnchoredPosition);
        if (property == "rotation") return ReadKeys(keys, ReadRotation, &SceneObject::SetLocalRotation);
        if (property == "scale") return ReadKeys(keys, ReadScale, &SceneObject::SetLocalScale);
        if (property == "color") return ReadKeys(keys, ReadColor, SetColor);
        if (property == "alpha") return ReadKeys(keys, ReadFloat, SetAlpha);
        if (property == "active") return ReadKeys(keys, ReadBool, &SceneObject::SetActive);
        if (property != "sprite") throw Error("unknown property");
        // Sprites are requested while the graph is decoded, not during play, and the keys share
        // ownership of them for as long as the pose function exists. The captured reader is used
        // only during that decoding.
        return ReadKeys(keys, [this](const Json& path) { return assets.Require<Sprite>(ReadText(path)); }, SetSprite);
    }

    void ReadTracks(const std::string& path, const Json& json) {
        for (const auto& track : ExpectObject(json).items()) {
            // Each property becomes a track of its own with the same path, so an object with a
            // position and an alpha has two. StateAnimator reads the path "." as its own object.
            state.tracks.push_back({path, At(track.key(), [&] { return ReadProperty(track.key(), track.value()); })});
        }
    }

    void ReadEvents(const Json& json) {
        for (const Json& event : ExpectList(json)) {
            ExpectKeys(event, {"time", "method", "argument"});
            const float time =
                ReadTime(event.value("time", Json()), state.events.empty() ? 0 : state.events.back().time);
            state.events.push_back({time, ReadText(event.value("method", Json()))});
            if (event.contains("argument")) state.events.back().argument = ReadText(event["argument"]);
        }
    }

    void ReadTransitions(const Json& json) {
        for (const Json& transition : ExpectList(json)) {
            ExpectKeys(transition, {"to", "when", "atEnd"});
            // Without "when" and "atEnd" a transition waits for the end of the state. With a
            // "when" it may go as soon as the values match, unless "atEnd" is set to true.
            state.transitions.push_back({ReadText(transition.value("to", Json())),
                                         ReadParameters(transition.value("when", Json::object())),
                                         ReadBool(transition.value("atEnd", Json(!transition.contains("when"))))});
        }
    }

    AssetSource& assets;
    StateGraph::State state;
};

void CheckNames(const StateGraph& graph) {
    // An empty entry is allowed, and the animator then stays without a state until Play is called.
    if (!graph.entry.empty() && !graph.Find(graph.entry)) throw Error("entry: no state \"{}\"", graph.entry);
    for (const StateGraph::State& state : graph.states) {
        for (const StateGraph::Transition& transition : state.transitions) {
            if (!graph.Find(transition.to)) throw Error("{}: no state \"{}\"", state.name, transition.to);
            for (const auto& [name, value] : transition.when) {
                if (!graph.parameters.contains(name)) throw Error("{}: no parameter \"{}\"", state.name, name);
            }
        }
    }
}

}  // namespace

std::shared_ptr<StateGraph> StateGraph::Decode(const AssetFile& file) {
    const Json json = ParseJson(file.bytes);
    ExpectKeys(json, {"entry", "parameters", "states"});
    auto graph = std::make_shared<StateGraph>();
    graph->entry = At("entry", [&] { return ReadText(json.value("entry", Json(""))); });
    graph->parameters = At("parameters", [&] { return ReadParameters(json.value("parameters", Json::object())); });
    const Json states = At("states", [&] { return ExpectObject(json.value("states", Json())); });
    for (const auto& state : states.items()) {
        graph->states.push_back(
            At(state.key(), [&] { return StateReader(file.source).Read(state.key(), state.value()); }));
    }
    // Has to wait until all states are read, because a transition may lead to one that stands
    // later in the file.
    CheckNames(*graph);
    return graph;
}

// The result points into this graph, so whoever keeps it must also keep the graph alive and its
// states unchanged. With two states of one name, the first is found.
const StateGraph::State* StateGraph::Find(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    return found == states.end() ? nullptr : &*found;
}

}  // namespace pomari
