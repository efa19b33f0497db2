/*
 * Compiles small C# scripts, loads them into a script domain and checks how they work with the
 * engine. A typical test loads a source, attaches one of its classes to a scene object, steps
 * frames or sends a message, and then compares the notes that the script left through Test.Note.
 * Taking notes or errors also clears them, so a check sees what came since the last one. The cases
 * range from broken files and repeated loads to routines, the message bus, dropped domains,
 * exceptions and JSON.
 */
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "loading/app_domain_bll.h"
#include "loading/messenger.h"
#include "loading/script_proxy_behaviour.h"
#include "support/script_test.h"

namespace pomari::loading {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AppDomainTest = test::ScriptTest;

TEST_F(AppDomainTest, AFileThatIsNoAssemblyFailsWithAReadableText) {
    const std::string good = Compile(R"(class Level : SceneScript { void OnCreate() { Test.Note("runs"); } })");
    const std::string bytes = *files::Read(good);
    std::vector<std::pair<std::string, const char*>> cases = {
        {"", "is empty"},
        {"<html>Not found</html>", "no assembly"},
    };
    // Cuts the good file after 1, 102, 203 and so on bytes, so that the loader meets the end of
    // the file in many different places. Such a piece must be told apart from a file that is no
    // assembly at all.
    for (size_t size = 1; size < bytes.size(); size += 101) cases.emplace_back(bytes.substr(0, size), "damaged");
    for (const auto& [content, expected] : cases) {
        buildFolder.Write("bad.dll", content);
        const std::string failure = Load(buildFolder.Path() + "/bad.dll");
        EXPECT_THAT(failure, HasSubstr(expected)) << content.size();
        // The text that Load gives back is also logged, exactly once.
        EXPECT_THAT(TakeErrors(), ElementsAre(failure));
    }
    EXPECT_THAT(Load(buildFolder.Path() + "/missing.dll"), HasSubstr("missing.dll cannot be read"));
    TakeErrors();
    // None of the failures may make the domain ready, nor keep the good file from loading
    // afterwards.
    EXPECT_FALSE(AppDomainBll::getInstance().IsReady);

    EXPECT_EQ(Load(good), "");
    Attach("Level");
    EXPECT_THAT(TakeNotes(), ElementsAre("runs"));
}

TEST_F(AppDomainTest, EachLoadHasItsOwnCodeAndOlderScriptsKeepTheirs) {
    // Format puts a word in place of the single pair of braces, and the doubled braces come out as
    // single ones in the C# source.
    constexpr auto kSource = R"(class Level : SceneScript {{
        static int calls;
        void InvokeMethod1() {{ Test.Note("{}", ++calls, Get<Level>() == this); }}
    }})";
    CompileAndLoad(Format(kSource, "first"));
    const auto object = Attach("Level");
    object->Send("InvokeMethod1");
    CompileAndLoad(Format(kSource, "second"));
    // The object now carries a Level of each load, and the message reaches both. The old one
    // counts on from 1 to 2, while the new one has a static of its own and starts at 1. Each finds
    // itself when it asks for Level.
    Attach("Level", object)->Send("InvokeMethod1");
    EXPECT_THAT(TakeNotes(), ElementsAre("first 1 True", "first 2 True", "second 1 True"));
}

TEST_F(AppDomainTest, ScriptsAddAndGetComponentsAndOtherScripts) {
    CompileAndLoad(R"(namespace Game {
        class Part : SceneScript {
            public int size = 5;
            void OnCreate() { Test.Note("created", size, Owner.name); }
            public override string ToString() { return "a part"; }
        }
        class BigPart : Part { }
        class Level : SceneScript {
            SceneObject box;
            void OnCreate() {
                box = SceneObject.Create("box", Owner);
                box.active = false;
                var big = box.Add<BigPart>();
                Test.Note(box.Get<Part>(), box.Get<Text>(), Get<BigPart>());
                var part = box.Add<Part>();
                var text = box.Add<Text>();
                box.active = true;
                Test.Note(ReferenceEquals(box.Get<Part>(), part), ReferenceEquals(text.Get<BigPart>(), big),
                          part.Get<Renderer>() == text, Owner.GetAllBelow<Part>().Count);
            }
            void InvokeMethod1() {
                Test.Note(box == null);
                try { box.Add<Part>(); } catch (NullReferenceException) { Test.Note("no add"); }
                try { box.name = "gone"; } catch (NullReferenceException e) { Test.Note(e.Message); }
            }
        }
    })");
    const auto level = Attach("Game.Level");
    // OnCreate runs within Add, even though the box is inactive, and sees size as 0 and not as the
    // 5 of its initializer. Get looks for the exact script class, so it gives null for Part while
    // only a BigPart is there, but GetAllBelow counts the derived script too and gives 2. For
    // engine components a base class is enough: asking for Renderer finds the Text.
    EXPECT_THAT(TakeNotes(), ElementsAre("created 0 box", "null null null", "created 0 box", "True True True 2"));
    // A script without a ToString of its own shows its full class name; BigPart inherits the one
    // of Part.
    EXPECT_EQ(level->Get<ScriptBehaviourAdapter::Adaptor>()->ToString(), "Game.Level");
    EXPECT_EQ(level->Child("box")->Get<ScriptBehaviourAdapter::Adaptor>()->ToString(), "a part");

    level->Child("box")->Destroy();
    Step();
    // The script still holds its reference to the box. It must now compare equal to null, and
    // using it must throw an exception that the script can catch, not bring the program down.
    level->Send("InvokeMethod1");
    EXPECT_THAT(TakeNotes(), ElementsAre("True", "no add", "SceneObject.name was used on an object that is destroyed"));
}

TEST_F(AppDomainTest, AnAdaptorWithoutItsScriptIsNamedAndPassedOver) {
    CompileAndLoad(R"(class Part : SceneScript { }
        class Level : SceneScript { void InvokeMethod1() { Test.Note(Get<Part>() == null, Get<Level>() == this); } })");
    const auto level = Attach("Level");
    // An adaptor of the same domain whose script has not been made.
    level->Add<ScriptBehaviourAdapter::Adaptor>().AppDomain = level->Get<ScriptBehaviourAdapter::Adaptor>()->AppDomain;
    level->Send("InvokeMethod1");
    EXPECT_THAT(TakeNotes(), ElementsAre("True True"));
    // The two lookups walk past the empty adaptor and still give the right answers. The error
    // names the path of the object, so that the faulty one can be found in a scene.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(level->Path() + " has a script adaptor without its script")));
}

TEST_F(AppDomainTest, IteratorsRunAsRoutines) {
    CompileAndLoad(R"(class Level : SceneScript {
        int start;
        void Mark(string what) { Test.Note(what, GameTime.frame - start); }
        IEnumerator Inner() { yield return null; Mark("inner"); yield return new Seconds(0.5f); }
        IEnumerator Endless(string name) { try { while (true) yield return null; } finally { Mark(name); } }
        IEnumerator OnStart() {
            start = GameTime.frame;
            var stopped = StartRoutine(Endless("stopped"));
            StartRoutine(Endless("deactivated"));
            yield return Inner();
            Mark("outer");
            GameTime.scale = 0;
            var timer = After(0.1f, () => Mark("timer"));
            yield return new UnscaledSeconds(0.25f);
            GameTime.scale = 1;
            stopped.Stop();
            yield return timer;
            yield return new Until(() => GameTime.frame - start == 60);
            Owner.active = false;
            yield return null;
            Mark("never");
        }
    })");
    Attach("Level");
    StepSeconds(2);
    // At 60 frames a second, "inner" comes after 1 frame and "outer" 30 frames later, after half a
    // second. The unscaled wait of 0.25 seconds adds 15 and gives 46, where the stopped routine
    // runs its finally block. The timer of 0.1 seconds stood still while the scale was 0, so its 6
    // frames run from 46 to 52. Deactivating the owner at 60 ends the other endless routine and
    // this one too, so "never" is not noted.
    EXPECT_THAT(TakeNotes(), ElementsAre("inner 1", "outer 31", "stopped 46", "timer 52", "deactivated 60"));
}

TEST_F(AppDomainTest, ScriptsAndTheAppHearEachOtherOnTheBus) {
    CompileAndLoad(R"(class Level : SceneScript {
        void Hear<T>(T value) { Test.Note(value); }
        void Count(int number) { Test.Note("count", number); }
        void OnCreate() {
            Messenger<string>.AddListener("text", Hear);
            Messenger<float>.AddListener("float", Hear);
            Messenger<bool>.AddListener("bool", Hear);
            Messenger<int>.AddListener("int", Count);
            Messenger<int>.AddListener("int", Count);
            Messenger<SceneObject>.AddListener("object", who => Hear(who.name));
            Messenger<Dictionary<string, string>>.AddListener("map", map => Hear(map["key"]));
            string mark = "!";
            Messenger<string, SceneObject>.AddListener("drop", (what, who) => Messenger<string, string>.Broadcast("reply", what + mark, Owner.name));
            Messenger.AddListener("leave", () => Messenger<int>.RemoveListener("int", Count));
            try { Messenger<int>.Broadcast("text", 1); } catch (EngineException) { Hear("wrong form"); }
        }
    })");
    const auto level = Attach("Level");
    std::string replies;
    // Hears on the C++ side what the script's own "drop" listener sends back: the text with the
    // captured mark, and the owner's name.
    Messenger<std::string, std::string>::AddListener("reply", {&owner, [&](auto a, auto b) { replies += a + b; }});
    const auto broadcastAll = [&] {
        Messenger<std::string>::Broadcast("text", "你好");
        Messenger<float>::Broadcast("float", 1.5f);
        Messenger<bool>::Broadcast("bool", true);
        Messenger<Handle<SceneObject>>::Broadcast("object", SceneObject::Create("ball"));
        Messenger<std::map<std::string, std::string>>::Broadcast("map", {{"key", "value"}});
        Messenger<std::string, Handle<SceneObject>>::Broadcast("drop", "cake", nullptr);
        // Count is registered twice, and each "leave" takes away one registration. Round 0
        // therefore notes it twice, round 1 once and round 2 not at all.
        for (int i = 0; i < 3; ++i) {
            Messenger<int>::Broadcast("int", i);
            Messenger<>::Broadcast("leave");
        }
    };
    broadcastAll();
    // "wrong form" comes first because it is noted during OnCreate: an int sent under a name whose
    // listener takes a string throws an EngineException.
    EXPECT_THAT(TakeNotes(),
                ElementsAre("wrong form", "你好", "1.5", "True", "ball", "value", "count 0", "count 0", "count 1"));

    level->Destroy();
    Step();
    broadcastAll();
    EXPECT_THAT(TakeNotes(), IsEmpty());
    // The second round of messages added no reply, so the listener with the captured mark went
    // with its object as well.
    EXPECT_EQ(replies, "cake!Level");
}

TEST_F(AppDomainTest, ADomainThatIsDroppedOrReplacedTakesWhatItStartedWithIt) {
    const std::string assembly = Compile(R"(class Level : SceneScript {
        static void Hear(string text) { Test.Note("heard"); }
        IEnumerator Tick() { while (true) { yield return null; Test.Note("tick"); } }
        void OnCreate() {
            Messenger<string>.AddListener("Main_News", Hear);
            Owner.Add<Button>().onClick += () => Test.Note("clicked");
            StartRoutine(Tick());
            TweenUtil.ValueTo(Owner, Owner, 0, 1, loopType: LoopType.loop);
        }
        void OnTweenUpdate(float value) { Test.Note("tween"); }
        void InvokeMethod1() { Test.Note("still answers"); }
    })");
    // One way destroys the singleton, the other loads an assembly over the one in use. Both must
    // clear away the same things.
    const std::function<void()> waysOut[] = {&AppDomainBll::DestoryInstance, [&] { Load(assembly); }};
    for (const auto& leave : waysOut) {
        Load(assembly);
        const auto level = Attach("Level");
        // Sets off each thing that the script started: the bus listener, the click handler and,
        // through one step, the routine and the looping tween. The message at the end goes to the
        // script directly and needs none of them.
        const auto provoke = [&] {
            Messenger<std::string>::Broadcast("Main_News", "");
            level->Get<Button>()->onClick();
            Step();
            level->Send("InvokeMethod1");
            return TakeNotes();
        };
        // The order is left open here; only the set of notes counts.
        EXPECT_THAT(provoke(), testing::UnorderedElementsAre("heard", "clicked", "tick", "tween", "still answers"));
        leave();
        // The script on the object outlives what it had registered and can still be called
        // directly.
        EXPECT_THAT(provoke(), ElementsAre("still answers"));
    }
}

TEST_F(AppDomainTest, AScriptMayDropItsOwnDomain) {
    CompileAndLoad(R"(class Level : SceneScript {
        static void Finish() { Messenger.Broadcast("leave"); GC.Collect(); Test.Note("went on"); }
        void OnCreate() { Messenger.AddListener("finish", Finish); Owner.Destroy(); }
    })");
    Attach("Level");
    // OnCreate has destroyed the script's own object. Finish is static, so its listener has to
    // stay on the bus without it.
    Step();
    // Held weakly, since a shared pointer would itself keep the domain alive and make the last
    // check fail.
    const std::weak_ptr domain = AppDomainBll::getInstance().GetAppdomain();
    Messenger<>::AddListener("leave", &AppDomainBll::DestoryInstance);
    // The bus calls Finish, which uses the bus again to drop the domain that Finish is running in.
    // Finish must still get through the garbage collection to its last line, and the domain may go
    // only after that.
    Messenger<>::Broadcast("finish");
    EXPECT_THAT(TakeNotes(), ElementsAre("went on"));
    EXPECT_TRUE(domain.expired());
}

TEST_F(AppDomainTest, AnExceptionIsLoggedWithTheScriptsTraceAndTheFrameGoesOn) {
    CompileAndLoad(R"(
        class Faulty : SceneScript {
            int[] none;
            void Stumble(int n) { none[n] = 0; }
            void OnCreate() { Messenger<int>.AddListener("poke", Stumble); }
            void OnFrame() { Messenger<int>.Broadcast("poke", 1); }
            IEnumerator OnStart() { yield return null; throw new InvalidOperationException("in a routine"); }
        }
        class Sound : SceneScript {
            void OnLateFrame() { Test.Note("late"); }
            void OnCreate() {
                var thread = new System.Threading.Thread(() => {
                    try { Owner.name = "elsewhere"; } catch (InvalidOperationException) { }
                });
                thread.Start();
                thread.Join();
            }
        })");
    std::string traces;
    log::Hook().Add({&owner, [&](const LogEntry& entry) { traces += entry.stackTrace; }});
    Attach("Faulty");
    // The script tried to rename its object from another thread. The engine refuses that with an
    // InvalidOperationException, so the name is unchanged.
    EXPECT_EQ(Attach("Sound")->name, "Sound");
    Step(2);
    // Two frames give two null references from OnFrame. The routine waits for one frame and throws
    // in the second, after OnFrame has had its turn.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NullReferenceException"), HasSubstr("NullReferenceException"),
                                          HasSubstr("in a routine")));
    // The trace reaches from the listener back through the broadcast to the method that sent it.
    EXPECT_THAT(traces, testing::AllOf(HasSubstr("Faulty.Stumble"), HasSubstr("Faulty.OnFrame")));
    // The faults of one script do not cost the other its late frame.
    EXPECT_THAT(TakeNotes(), ElementsAre("late", "late"));
}

TEST_F(AppDomainTest, ScriptsReadAndWriteJson) {
    CompileAndLoad(R"cs(
        enum Tone { Flat, Rising }
        class Card { public string word; public Tone tone; public long id; public float[] at; public int tries = 3; }
        class Level : SceneScript {
            void OnCreate() {
                var cards = Json.Parse<Dictionary<string, List<Card>>>(
                    @"{""a"": [{""word"": ""\u732b\n\"""", ""tone"": ""Rising"", ""id"": 5000000000, ""at"": [1, -2.5e-1], ""x"": {}}, null]}");
                Test.Note(Json.Write(cards));
                foreach (string bad in new[] { "", "[1,]", "{\"a\" 1}", "\"open", "1 2", new string('[', 9999) }) {
                    try { Json.Parse(bad); Test.Note("accepted", bad); } catch (FormatException) { }
                }
            }
        })cs");
    // Each malformed text, down to the 9999 opening brackets, must end in a FormatException. One
    // that is accepted leaves a further note and breaks the comparison below.
    Attach("Level");
    // The text does not come back letter for letter: Rising is written as its number 1, -2.5e-1 as
    // -0.25, and the line break as an escape. The unknown "x" is dropped, while "tries", which the
    // text does not name, keeps its initial 3. The id does not fit in 32 bits and must come
    // through whole.
    EXPECT_THAT(TakeNotes(),
                ElementsAre(R"({"a":[{"word":"猫\u000a\"","tone":1,"id":5000000000,"at":[1,-0.25],"tries":3},null]})"));
}

}  // namespace
}  // namespace pomari::loading
