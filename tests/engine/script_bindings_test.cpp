/*
 * Checks that C# scripts can use engine types whose names clash with keywords, with their own
 * class or with library classes. The types registered here describe such members. The fixture
 * writes bindings from the registrations and compiles them with the SDK sources into a library of
 * its own. The test's script then sets values, calls methods and notes what it sees, and the C++
 * side checks both the notes and the values left behind.
 */
#include "bindings/binding_writer.h"
#include "engine/assets/text_asset.h"
#include "engine/core/singleton.h"
#include "engine/script/script_domain.h"
#include "support/script_test.h"

namespace pomari {
namespace {

using testing::ElementsAre;

enum class Mood { Calm, Cross };
// "default" is a C# keyword and "very-cross" no identifier at all; the script reaches the latter
// as very_cross.
constexpr auto EnumNames(Mood) { return std::array{"default", "very-cross"}; }
// Has no EnumNames, so a script sees the bare number: B is noted as 1.
enum class Nameless { A, B };

struct Order {
    // The script sets only whenDone, so the other members must arrive with these defaults, and the
    // quotes in the text must survive the way through C#.
    std::string item = "say \"tea\"";
    Vec2 place{1, 2};
    Mood mood = Mood::Cross;
    Action whenDone;

    static auto Members() {
        return std::tuple{Member{"Order", &Order::item}, Member{"in", &Order::place}, Member{"mood", &Order::mood},
                          Member{"whenDone", &Order::whenDone}};
    }
};

// Neither type is registered, yet a handle to the component must still be non-null in a script and
// be accepted when handed back to Take.
struct Unregistered : Component {};
struct UnregisteredAsset : Asset {};

/// Has a member of every kind, under the names that C# likes least.
struct Awkward : SceneScript {
    static void Describe(Type<Awkward>& type) {
        // Clashes are settled in C# by an underscore or an @. The field "Awkward" is reached as
        // Awkward_, since a member cannot bear its class's name, and "class" as @class. A field
        // already has the name Aim, so the method is Aim_, and the Take for a Reference is called
        // as Take_.
        type.Field("Awkward", &Awkward::number)
            .Field("class", &Awkward::mood)
            .Field("nameless", &Awkward::nameless)
            .Field("enabled", &Awkward::color)
            .Field("orders", &Awkward::orders)
            .Field("object", &Awkward::anything)
            .Field("stranger", &Awkward::stranger)
            .Field("blob", &Awkward::blob)
            .Field("note", &Awkward::note)
            .Field("Aim", &Awkward::aim)
            .Field("wide", &Awkward::wide)
            .Field("onMoved", &Awkward::onMoved)
            .Field("events", &Awkward::events)
            .Method("Aim", [](Awkward& self, Vec3 at) { return self.aim(self.OwnerHandle(), at); },
                    {{"this", Vec3(7, 8, 9)}})
            .Method("Move", [](Awkward& self, float by, Mood) { self.onMoved(by); },
                    {{"by", 2}, {"params", Mood::Cross}})
            .Method("Take", [](Awkward&, Handle<Unregistered>) { return 1; })
            .Method("Take", [](Awkward&, Reference) { return 2; })
            .Method("Take", [](Awkward&, std::string_view text) { return static_cast<int>(text.size()); })
            .Method("Finalize", [](Awkward&) { throw Error("not today"); })
            .Variable("count", &count);
    }

    static inline int count = 3;
    int number = 0;
    Mood mood = Mood::Calm;
    Nameless nameless = Nameless::B;
    Color color;
    std::map<std::string, std::vector<Order>> orders;
    Value anything;
    Handle<Unregistered> stranger;
    std::shared_ptr<UnregisteredAsset> blob;
    std::shared_ptr<TextAsset> note;
    Callback<Vec3(Handle<SceneObject>, Vec3)> aim = [](Handle<SceneObject>, Vec3 at) { return -at; };
    Callback<void(int, int, int, int, int)> wide;
    Event<float> onMoved;
    std::vector<Event<>> events;
};

/// A service under the name of one of the library's own classes.
struct Tally : Singleton<Tally> {
    static void Describe(Type<Tally>& type) { type.Field("sum", &Tally::sum).Function("getInstance", &getInstance); }

    int sum = 0;
};

const Registration<Awkward, SceneScript> kAwkward("Awkward");
// Registered under a name that the library already uses, so scripts reach it as Json_.
const Registration<Tally, Object> kTally("Json");

class ScriptBindingsTest : public test::ScriptTest {
protected:
    /// A library that also knows the classes above.
    ScriptBindingsTest() {
        // The registrations were made during static initialisation, so the writer finds them.
        // Bindings.cs has to exist before the compiler runs, as it is compiled together with the
        // SDK sources.
        buildFolder.Write("Bindings.cs", bindings::WriteBindings(POMARI_SOURCES "/sdk"));
        ScriptDomain::LibraryFile() = buildFolder.Path() + "/Pomari.dll";
        RunCompiler(Format("'-recurse:{0}/*.cs' '{1}/Bindings.cs' '-out:{1}/Pomari.dll'", POMARI_SOURCES "/sdk",
                           buildFolder.Path()));
    }
};

TEST_F(ScriptBindingsTest, EveryKindOfMemberWorksFromCSharpWhateverItsName) {
    AddAsset("note.txt", "你好");
    // Aim_() without an argument passes the default (7, 8, 9), which the C++ callback negates.
    // Move() raises the event with its default of 2; Move(by: 3) comes after Moved was removed, so
    // no "moved 3" is noted.
    CompileAndLoad(R"cs(class User : SceneScript {
        Vector3 Twice(SceneObject who, Vector3 at) { return at * 2; }
        void Moved(float by) { Test.Note("moved", by); }
        void OnCreate() {
            var a = Get<Awkward>();
            a.Awkward_ = 5;
            a.@class = Mood.very_cross;
            a.enabled = new Color(0, 0.5f, 1);
            a.note = Resources.Load<TextAsset>("note");
            a.@object = new List<object> { 1, "two", Owner };
            Test.Note(a.nameless, a.note.text, a.note.name, a.blob, a.stranger != null, ((List<object>)a.@object)[2] == (object)Owner);

            var order = new Order { whenDone = () => Test.Note("done") };
            a.orders = new Dictionary<string, List<Order>> { { "today", new List<Order> { order } } };
            order = a.orders["today"][0];
            Test.Note(order.Order_, order.@in, order.mood);

            Test.Note(a.Aim_(), a.Aim(Owner, Vector3.One));
            a.Aim = Twice;
            Test.Note(a.Aim_(Vector3.One), a.Aim == Twice);
            a.Aim -= Twice;
            Test.Note(a.Aim);

            a.onMoved += Moved;
            a.Move();
            a.onMoved -= Moved;
            a.Move(by: 3);

            Test.Note(a.Take(a.stranger), a.Take_(a.note), a.Take("four"), a.Take((string)null));
            try { a.Finalize(); } catch (EngineException e) { Test.Note(e.Message); }
            Awkward.count += 1;
            Json_.getInstance().sum = 6;
            Test.Note(new Json_().sum, Json_.getInstance().sum);
        }
    })cs");
    auto& awkward = Spawn<Awkward>();
    // Has to be set before User is attached, because its OnCreate reads the handle.
    awkward.stranger = awkward.Owner().Add<Unregistered>();
    Attach("User", awkward.Owner());

    EXPECT_THAT(TakeNotes(),
                ElementsAre("1 你好 note null True True", "say \"tea\" (1, 2) very_cross", "(-7, -8, -9) (-1, -1, -1)",
                            "(2, 2, 2) True", "null", "moved 2", "1 2 4 0", "not today", "0 6"));
    EXPECT_EQ(awkward.number, 5);
    EXPECT_EQ(awkward.mood, Mood::Cross);
    EXPECT_EQ(awkward.color, (Color{0, 0.5f, 1, 1}));
    EXPECT_EQ(Awkward::count, 4);
    // The action was made in C# and is called from C++ after OnCreate has returned, so it must
    // have been kept alive in the map.
    awkward.orders["today"].at(0).whenDone();
    EXPECT_THAT(TakeNotes(), ElementsAre("done"));
}

}  // namespace
}  // namespace pomari
