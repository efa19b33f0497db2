#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene_script.h"
#include "support/temp_folder.h"

namespace pomari::test {

/// A running engine with an empty data folder and the built-in assets. A test fails if it leaves a logged error
/// that it has not taken with `TakeErrors`.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds, keeping to real time while work is under way. False when it never does.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    /// Presses and releases at a screen point, or in the middle of the object that `SceneObject::Find` gives.
    void Tap(Vec2 point);
    void Tap(std::string_view path);
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    /// Needed before anything is drawn.
    void OpenWindow();
    Bitmap Screenshot();

    /// Adds a file to the built-in assets, or hides the one of that name.
    void AddAsset(const std::string& file, std::string_view bytes) const { extraAssets.Write(file, bytes); }
    /// Makes objects from the text of a template.
    Handle<SceneObject> Build(std::string_view json, Handle<SceneObject> parent = {});
    /// A new object with one component.
    template <class T = SceneScript>
    static T& Spawn(std::string name = "Object") {
        return SceneObject::Create(std::move(name)).Add<T>();
    }

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// Whether any entry so far contains the text.
    bool WasLogged(std::string_view text) const { return logText.find(text) != std::string::npos; }
    /// Every entry so far, a line each.
    const std::string& Logged() const { return logText; }

    TempFolder dataFolder;
    /// Owns callbacks for as long as the test runs.
    Object owner;

private:
    TempFolder extraAssets;
    std::vector<std::string> errors;
    std::string logText;
    std::optional<Window> window;

protected:
    std::optional<Engine> engine;
};

}  // namespace pomari::test
