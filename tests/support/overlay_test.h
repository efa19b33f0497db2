#pragma once

#include "engine/ui/text.h"
#include "shell/game_manager.h"
#include "support/engine_test.h"

namespace pomari::test {

/// An engine with the overlay on the screen.
class OverlayTest : public EngineTest {
protected:
    OverlayTest() {
        shell::GameManager::EnsureExists();
        manager = shell::GameManager::Instance();
    }

    static std::string TextOf(std::string_view path) { return SceneObject::Find(path)->Get<Text>()->text; }

    /// The product that the open parental gate asks for.
    static int GateAnswer() {
        const std::string question = TextOf("ParentalgateUI/Box/Question");
        return (question.at(0) - '0') * (question.at(4) - '0');
    }
    void TapDigits(int number) {
        for (const char digit : std::to_string(number)) Tap(std::string("Key") + digit);
    }

    /// An action that adds its name to `ran`.
    Action Note(const std::string& name) {
        return {&owner, [this, name] { ran.push_back(name); }};
    }

    Handle<shell::GameManager> manager;
    std::vector<std::string> ran;
};

}  // namespace pomari::test
