#pragma once

#include <array>
#include <string>

namespace pomari::loading {

/// The seconds after which a loading screen or transition offers a way back.
constexpr float kLoadingBackButtonDelay = 10;

/// How a scene change is covered. Each name is also that of a template in "Prefabs/Loading/".
enum class LoadingType {
    Loading1,
    Loading2,
    Transition1,
    TransitionLesson,
    TransitionWrite,
    TransitionPractise,
    TransitionGame,
    TransitionBack,
    TransitionMath,
    TransitionEnglish,
    TransitionSpell,
};

constexpr auto EnumNames(LoadingType) {
    return std::array{"Loading1",        "Loading2",           "Transition1",    "TransitionLesson",
                      "TransitionWrite", "TransitionPractise", "TransitionGame", "TransitionBack",
                      "TransitionMath",  "TransitionEnglish",  "TransitionSpell"};
}

inline std::string ToString(LoadingType type) { return EnumNames(type).at(static_cast<size_t>(type)); }

}  // namespace pomari::loading
