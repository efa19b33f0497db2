#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"

namespace pomari {

class SceneObject;

/// The states that a `StateAnimator` plays, read from a file (see docs/motion.md).
class StateGraph : public Asset {
public:
    static constexpr std::array kExtensions{".json"};
    static std::shared_ptr<StateGraph> Decode(const AssetFile& file);

    using Parameters = std::map<std::string, int, std::less<>>;

    /// One property of one object over time.
    struct Track {
        std::string path;  ///< From the animator's object; "." is that object itself.
        std::function<void(SceneObject& object, float time)> pose;
    };

    /// A call by name on the animator's object.
    struct Cue {
        float time = 0;
        std::string method;
        std::optional<std::string> argument;
    };

    struct Transition {
        std::string to;
        Parameters when;
        bool waitsForEnd = false;
    };

    struct State {
        std::string name;
        float duration = 0;
        bool loops = false;
        std::vector<Track> tracks;
        std::vector<Cue> events;  ///< In order of time.
        std::vector<Transition> transitions;
    };

    /// Null when there is no such state.
    const State* Find(std::string_view stateName) const;

    std::vector<State> states;
    std::string entry;  ///< Empty when nothing plays until a script says so.
    Parameters parameters;
};

}  // namespace pomari
