/*
 * Checks how script classes compiled at run time are attached to scene objects, fed with
 * parameters and called. A proxy component holds the class name and parameters until the script
 * domain is loaded, then creates the script, passes the parameters on and forwards engine
 * callbacks and messages. The scripts write notes, and TakeNotes empties the list, so each
 * comparison covers what happened since the last one. CompileAndLoad therefore has to come before
 * the steps in which a script is expected to run.
 */
#include "engine/assets/text_asset.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "loading/app_domain_bll.h"
#include "loading/il_param_behaviour_adapter.h"
#include "loading/script_proxy_behaviour.h"
#include "support/script_test.h"

namespace pomari::loading {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ScriptProxyTest = test::ScriptTest;

TEST_F(ScriptProxyTest, AProxyWaitsForTheDomainAndThenHandsOverItsParametersOnce) {
    AddAsset("words.txt", "apple");
    // The name rounds appears twice with 1 and 3, and the script reads 3, so the last entry wins.
    // An object value is either a path to an object, a path with a component after the colon, an
    // asset or null.
    const auto scene = Build(R"({"name": "scene", "children": [
        {"name": "label", "components": {"Text": {"text": "hello"}}},
        {"name": "level", "components": {"ScriptProxyBehaviour": {"scriptName": "Game.Level",
            "valueParams": [{"name": "rounds", "value": "1"}, {"name": "speed", "value": "0.5"}, {"name": "rounds", "value": "3"}],
            "objectParams": [{"name": "object", "value": "label"}, {"name": "text", "value": "label:Text"},
                             {"name": "words", "value": {"TextAsset": "words"}}, {"name": "none", "value": null}]}}}]})");
    // There is no script yet to receive this. It must be dropped and not kept for later, so the
    // text may not turn up in the notes.
    scene->Child("level")->Send("AnimationEvent4", "too early");
    Step(2);
    // Level declares its own ParamsLoaded, whose note must stay absent: that method is looked up
    // from the base class. OnCreate can already read the parameters, so they are handed over
    // before it runs. The title is not given and yields its fallback, while rounds as a bool is
    // False despite the fallback true.
    CompileAndLoad(R"(namespace Game { class Level : LevelScript {
        void ParamsLoaded(object values, object objects) { Test.Note("the lookup starts at the base class"); }
        void AnimationEvent4(string text) { Test.Note(text); }
        void OnCreate() {
            Test.Note(GetIntParam("rounds"), GetFloatParam("speed"), GetStringParam("title", "untitled"), GetBoolParam("rounds", true));
            Test.Note(GetObjectParam<SceneObject>("object").name, GetObjectParam<Text>("text").text,
                      GetObjectParam<TextAsset>("words").text, GetObjectParam("none"));
            try { GetObjectParam<Sprite>("words"); } catch (InvalidCastException) { Test.Note("no sprite"); }
        }
    } })");
    // Several frames pass, yet the notes appear once, so the script is created a single time.
    Step(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("3 0.5 untitled False", "label hello apple null", "no sprite"));
}

TEST_F(ScriptProxyTest, AnUnknownClassIsOneErrorAndLeavesTheObjectWithoutAScript) {
    CompileAndLoad("class NoScript { }");
    // Missing is not declared at all, while NoScript exists but derives from no script class. Both
    // end in the same error.
    for (const char* name : {"Missing", "NoScript"}) {
        const auto object = Attach(name);
        // A second step would repeat the error if the proxy tried again.
        Step(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(Format("no script class \"{}\"", name))));
        // One component is left, so no script was added to the object.
        EXPECT_EQ(object->Components().size(), 1u);
    }
}

TEST_F(ScriptProxyTest, CallbacksAndMessagesReachTheScriptOnceAndInOrder) {
    std::string methods;
    // Builds one method for each entry but the first. An entry OnFocus with one parameter gives
    // void OnFocus(object a) { Test.Note("OnFocus", a); }, and one without parameters notes just
    // its name. The doubled braces are how Format writes a single one.
    for (const ScriptEntry& entry : std::span(kScriptEntries).subspan(1)) {
        const bool takesOne = entry.parameterCount == 1;
        methods += Format("void {0}({1}) {{ Test.Note(\"{0}\"{2}); }}", entry.name, takesOne ? "object a" : "",
                          takesOne ? ", a" : "");
    }
    // The callbacks sit in the base class, and Level adds an OnFrame with a parameter. The lookup
    // must go by parameter count as well and find the inherited OnFrame, or its note would be
    // missing below.
    CompileAndLoad("class Base : SceneScript {" + methods + "} class Level : Base { void OnFrame(int other) { } }");
    const auto object = Attach("Level");
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("OnCreate", "OnStart", "OnFixedStep", "OnFrame", "OnLateFrame"));

    for (const ScriptEntry& entry : kScriptEntries) {
        const std::string name = entry.name;
        // Entries that the engine calls by itself are left out; messages and animation events are
        // sent by name.
        if (entry.source != ScriptEntry::Source::Message && !name.starts_with("AnimationEvent")) continue;
        // Holds as many copies of the text as the entry takes parameters, so it is empty for an
        // entry without any.
        object->SendValues(name, ValueList(entry.parameterCount, std::string("text")));
        EXPECT_THAT(TakeNotes(), ElementsAre(entry.parameterCount == 1 ? name + " text" : name));
    }

    SceneObject::Create("child", object);
    object->SetParent(SceneObject::Create("parent"));
    Scene::NotifyFocus(false);
    // Has to come last, since it tears down the scene with the object in it. The notes can still
    // be read afterwards and show that quitting is told before disabling and destroying.
    engine.reset();
    EXPECT_THAT(TakeNotes(), ElementsAre("OnChildrenChanged", "OnParentChanged", "OnFocus False", "OnPause True",
                                         "OnQuit", "OnDisable", "OnDestroy"));
}

TEST_F(ScriptProxyTest, EachDrawingTellsTheCamerasScriptsAroundItAndOthersWhenTheyComeIntoViewOrLeaveIt) {
    CompileAndLoad(R"(
        class Eye : SceneScript {
            void OnBeforeCulling() { Test.Note("culling"); }
            void OnBeforeDrawing() { Test.Note("drawing"); }
            void OnAfterDrawing() { Test.Note("drawn"); }
        }
        class Ball : SceneScript {
            void OnEnterView() { Test.Note("ball enters"); }
            void OnLeaveView() { Test.Note("ball leaves"); }
            void OnDrawPass() { Test.Note("ball pass"); }
        }
        class Quiet : SceneScript { void OnFrame() { } })");
    const auto camera = Build(R"({"name": "camera", "components": {"Camera": {}}})");
    const auto ball = Build(R"({"name": "ball", "components": {"SpriteRenderer": {}}})");
    Attach("Eye", camera);
    Attach("Ball", ball);
    const auto quiet = Attach("Quiet", Build(R"({"name": "quiet", "components": {"SpriteRenderer": {}}})"));
    // Lets the proxies create their scripts before the first drawing, or the first picture would
    // have nobody to tell.
    Step();
    // Quiet declares none of the drawing callbacks and so gets no further component for them.
    EXPECT_EQ(quiet->Components().size(), 3u) << "a script that does not listen costs the drawing nothing";

    Screenshot();
    EXPECT_THAT(TakeNotes(), ElementsAre("culling", "drawing", "ball enters", "ball pass", "drawn"));
    Screenshot();
    // The ball was in view in the previous picture too, so entering is not told again.
    EXPECT_THAT(TakeNotes(), ElementsAre("culling", "drawing", "ball pass", "drawn"));
    ball->Get<SpriteRenderer>()->SetEnabled(false);
    Screenshot();
    // Disabling the renderer counts as leaving the view, but the change is told during the next
    // drawing, not when it is made. The pass is still told.
    EXPECT_THAT(TakeNotes(), ElementsAre("culling", "drawing", "ball leaves", "ball pass", "drawn"));
    Step(10);
    EXPECT_THAT(TakeNotes(), testing::IsEmpty()) << "frames that are not drawn tell nothing";
}

TEST_F(ScriptProxyTest, TheParameterAdapterCarriesAScriptLikeThePlainOne) {
    CompileAndLoad(R"(class Level : LevelScript { void InvokeMethod2() { Test.Note(GetIntParam("n")); } })");
    SceneObject& object = SceneObject::Create("level");
    // Attaches the adapter directly, without a proxy, so the test hands over the parameters
    // itself, and does so before the message that reads them.
    ILParamBehaviourAdapter::Attach(object, AppDomainBll::getInstance().GetAppdomain(), "Level")
        .ParamsLoaded({{"n", "4"}}, {});
    object.Send("InvokeMethod2");
    EXPECT_THAT(TakeNotes(), ElementsAre("4"));
}

using ParamBehaviourTest = test::EngineTest;

TEST_F(ParamBehaviourTest, AMissingOrMalformedParameterIsAWarningAndReadsAsTheFallback) {
    auto& script = Spawn<ILParamBehaviour>();
    // Nothing has been handed over yet, and reading must still work and give the fallback.
    EXPECT_EQ(script.GetStringParam("early", "fallback"), "fallback");
    const auto values = std::make_shared<ValueParams>();
    const auto words = std::make_shared<TextAsset>("words");
    // The list of values is still empty here and is filled afterwards. The reads below see the
    // entries, so the script keeps the shared list and not a copy.
    script.ParamsLoaded(values, std::make_shared<ObjectParams>(
                                    ObjectParams{{"self", {script}}, {"words", {.asset = words}}, {"none", {}}}));
    *values = {{"", "7"},           {"one", "1"},    {"two", "2"},    {"no", "false"},
               {"capital", "True"}, {"half", "0.5"}, {"comma", "0,5"}};

    EXPECT_TRUE(script.GetBoolParam("one", false));
    // The text 2 reads as false and not as the fallback true, and it counts as a proper value, so
    // no warning follows.
    EXPECT_FALSE(script.GetBoolParam("two", true));
    EXPECT_FALSE(script.GetBoolParam("no", true));
    EXPECT_EQ(script.GetFloatParam("half", 9), 0.5f);
    EXPECT_FALSE(script.GetObjectParam("none"));
    EXPECT_EQ(script.GetObjectParam<SceneScript>("self").Get(), &script);
    EXPECT_EQ(script.GetObjectParam<TextAsset>("words"), words);
    // An object of the wrong type is an error, unlike a missing one, which gives an empty result
    // and a warning.
    EXPECT_THROW(script.GetObjectParam<SceneObject>("self"), Error);
    EXPECT_THROW(script.GetObjectParam<SceneObject>("words"), Error);
    // Has to run before the reads below, which do log warnings for half and none under another
    // type.
    for (const char* key : {"one", "two", "no", "half", "none"})
        EXPECT_FALSE(WasLogged(Format("的参数{}未", key))) << key;

    // The value True with a capital is malformed. The fallback is false as well, so only the
    // warning checked below tells the two cases apart.
    EXPECT_FALSE(script.GetBoolParam("capital", false));
    EXPECT_EQ(script.GetIntParam("half", 9), 9);
    EXPECT_EQ(script.GetIntParam("", 9), 9);
    // The decimal sign is a point, so 0,5 is rejected as a whole and not read as 0.
    EXPECT_EQ(script.GetFloatParam("comma", 9), 9);
    EXPECT_FALSE(script.GetObjectParam("absent"));
    EXPECT_FALSE(script.GetObjectParam<SceneObject>("none"));
    // The untyped read is logged as Object and the typed one as object. The entry none warns only
    // for the typed read, because an untyped null is a valid value.
    for (const char* what : {"string的参数early", "bool的参数capital", "int的参数half", "float的参数comma",
                             "Object的参数absent", "object的参数none"}) {
        EXPECT_TRUE(WasLogged(Format("类型为{}未获取到对应值", what))) << what;
    }
}

}  // namespace
}  // namespace pomari::loading
