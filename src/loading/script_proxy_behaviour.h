#pragma once

#include "loading/script_behaviour_adapter.h"

namespace pomari::loading {

/// Stands in a level's scene for one of its scripts, and attaches that as soon as the level's assembly is loaded.
class ScriptProxyBehaviour : public SceneScript {
public:
    static void Describe(Type<ScriptProxyBehaviour>& type);

    void AnimationEvent1() { Forward("AnimationEvent1"); }
    void AnimationEvent2() { Forward("AnimationEvent2"); }
    void AnimationEvent3() { Forward("AnimationEvent3"); }
    void AnimationEvent4(const std::string& text) { Forward("AnimationEvent4", {text}); }
    void AnimationEvent5(const std::string& text) { Forward("AnimationEvent5", {text}); }
    void AnimationEvent6(const std::string& text) { Forward("AnimationEvent6", {text}); }
    void clickButton();

    /// The full name of the script's class.
    std::string scriptName;
    /// Of two parameters with one name the last counts.
    std::vector<ValueParam> valueParams;
    std::vector<ObjectParam> objectParams;
    Handle<ScriptBehaviourAdapter::Adaptor> clrInstance;

private:
    void OnCreate() override { LoadWhenReady(); }
    void OnFrame() override { LoadWhenReady(); }

    void LoadWhenReady();
    void OnLoaded();
    void Forward(ScriptEntryId entry, const ValueList& arguments = {});

    bool isLoad = false;
};

}  // namespace pomari::loading
