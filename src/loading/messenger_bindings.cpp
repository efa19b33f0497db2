// The forms of the bus that level scripts can use, named as sdk/Interop/BusForm.cs spells them.

#include "engine/scene/scene_object.h"
#include "loading/messenger.h"

namespace pomari::loading {
namespace {

// Wraps the bus for one list of argument types, so that each signature can be registered as a type
// of its own.
template <class... Args>
struct BusForm {
    using Bus = Messenger<Args...>;

    static void Describe(Type<BusForm>& type) {
        // `Messenger` overloads these names with templates for handlers that return a value. The
        // wrappers below give each a single plain function to register, and cover only handlers
        // that return nothing.
        type.Function("AddListener", &Add).Function("RemoveListener", &Remove).Function("Broadcast", &Broadcast);
    }

    static void Add(const std::string& eventType, Bus::Handler handler) { Bus::AddListener(eventType, handler); }
    static void Remove(const std::string& eventType, Bus::Handler handler) { Bus::RemoveListener(eventType, handler); }
    // `mode` has no default here, as default arguments do not survive in a function pointer; it
    // must be passed with every call.
    static void Broadcast(const std::string& eventType, Args... args, MessengerMode mode) {
        Bus::Broadcast(eventType, args..., mode);
    }
};

using std::string;

// The names use the script side's type names, such as `Single` for `float` and `Int32` for `int`.
// Each form shares the native table, so a script listening through `Messenger<String>` gets what
// native code broadcasts through `Messenger<string>`.
const Registration<BusForm<>> kPlain("Messenger<>");
const Registration<BusForm<string>> kText("Messenger<String>");
const Registration<BusForm<float>> kFloat("Messenger<Single>");
const Registration<BusForm<bool>> kBool("Messenger<Boolean>");
const Registration<BusForm<int>> kInt("Messenger<Int32>");
const Registration<BusForm<Handle<SceneObject>>> kObject("Messenger<SceneObject>");
const Registration<BusForm<std::map<string, string>>> kMap("Messenger<Dictionary<String, String>>");
const Registration<BusForm<string, string>> kTwoTexts("Messenger<String, String>");
const Registration<BusForm<string, Handle<SceneObject>>> kTextAndObject("Messenger<String, SceneObject>");

}  // namespace
}  // namespace pomari::loading
