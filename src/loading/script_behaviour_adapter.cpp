/*
 * Carries a script instance on a scene object and passes engine callbacks, messages and contacts
 * on to it. `Attach` creates the instance; `ParamsLoaded` then hands over the maps and ends in
 * `ForwardCreation`, which adds the relays and runs the script's `OnCreate` once. Later callbacks
 * go through `Forward` to `MethodFor`, which keeps one lookup result per row of the entry table.
 */
#include "loading/script_behaviour_adapter.h"

#include <algorithm>
#include <span>

#include "engine/core/log.h"
#include "loading/script_pointer_relay.h"
#include "loading/script_view_relay.h"

namespace pomari::loading {
namespace {

using Adaptor = ScriptBehaviourAdapter::Adaptor;

const Registration<Adaptor, SceneScript> kRegistration("ScriptBehaviourAdapter.Adaptor");

/// A contact between colliders that are no triggers, as a script gets it.
struct Collision {
    Handle<Collider> own, other;

    static auto Members() { return std::tuple{Member{"own", &Collision::own}, Member{"other", &Collision::other}}; }
};

/// By trigger or not, then 2D or not, then phase. The end of a 3D collision has no entry.
constexpr std::optional<ScriptEntryId> kContactEntries[2][2][3] = {
    {{ScriptEntryId("OnContactBegin3D"), ScriptEntryId("OnContactStay3D"), std::nullopt},
     {ScriptEntryId("OnContactBegin2D"), ScriptEntryId("OnContactStay2D"), ScriptEntryId("OnContactEnd2D")}},
    {{ScriptEntryId("OnEnterTrigger3D"), ScriptEntryId("OnStayInTrigger3D"), ScriptEntryId("OnExitTrigger3D")},
     {ScriptEntryId("OnEnterTrigger2D"), ScriptEntryId("OnStayInTrigger2D"), ScriptEntryId("OnExitTrigger2D")}},
};

}  // namespace

Adaptor& ScriptBehaviourAdapter::Attach(std::unique_ptr<Adaptor> adaptor, SceneObject& object,
                                        std::shared_ptr<ScriptDomain> domain, const std::string& className) {
    if (!domain || !domain->HasClass(className)) {
        throw Error("There is no script class \"{}\" for {}", className, object.Path());
    }
    // Made while `domain` still holds the pointer, since the next line moves it into the adaptor.
    adaptor->ILInstance = domain->CreateInstance(className, *adaptor);
    adaptor->AppDomain = std::move(domain);
    return static_cast<Adaptor&>(object.Add(std::move(adaptor)));
}

void Adaptor::Describe(Type<Adaptor>& type) {
    type.Mentions<Collision>();
    for (size_t row = 0; row < kScriptEntries.size(); ++row) {
        const ScriptEntry& entry = kScriptEntries[row];
        // Only `Message` rows become methods of the type: "InvokeMethod1" gets no parameters,
        // "OnTweenUpdate" one. `row` is captured by value because the lambda outlives this loop.
        if (entry.source != ScriptEntry::Source::Message) continue;
        const auto forward = [row](Object& self, const ValueList& arguments) {
            static_cast<Adaptor&>(self).Forward(ScriptEntryId(row), arguments);
            return Value();
        };
        type.Method({entry.name, &TypeOf<void>(), std::vector(entry.parameterCount, &TypeOf<Value>()), forward});
    }
}

void Adaptor::Forward(ScriptEntryId entry, const ValueList& arguments) {
    if (ILInstance) MethodFor(entry)(arguments);
}

void Adaptor::ParamsLoaded(const ValueParams& values, const ObjectParams& objects) {
    if (!ILInstance) return;
    Guard(
        [&] { MethodFor("ParamsLoaded", ScriptInstance::Lookup::FromBaseClass)({ToValue(values), ToValue(objects)}); });
    ForwardCreation();
}

void Adaptor::ForwardCreation() {
    // Without an instance the flag stays false, so a later call can still do the work. With one it
    // is set before `OnCreate` runs, so a nested call returns here.
    if (!ILInstance || std::exchange(wasCreationForwarded, true)) return;
    const auto hasAny = [this](std::span<const ScriptEntryId> entries) {
        return std::ranges::any_of(entries, [this](ScriptEntryId entry) { return bool(MethodFor(entry)); });
    };
    // The relays are in place before the script's `OnCreate` runs.
    if (hasAny(ScriptPointerRelay::kEntries)) Owner().Add<ScriptPointerRelay>().adaptor = this;
    if (hasAny(ScriptViewRelay::kEntries)) Owner().Add<ScriptViewRelay>().adaptor = this;
    Guard([this] { Forward("OnCreate"); });
}

std::string Adaptor::ToString() const { return ILInstance ? ILInstance->ToString() : std::string(); }

// Needs `ILInstance`, which the callers test first. `lookup` counts only on the first call for an
// entry, because the result is cached by row alone.
const DynamicCall& Adaptor::MethodFor(ScriptEntryId entry, ScriptInstance::Lookup lookup) {
    std::optional<DynamicCall>& method = methods[entry.row];
    if (!method) {
        // First, so that a lookup that fails is not tried again every frame.
        method.emplace();
        method =
            ILInstance->FindMethod(kScriptEntries[entry.row].name, kScriptEntries[entry.row].parameterCount, lookup);
    }
    return *method;
}

void Adaptor::OnContact(const Contact& contact) {
    // A 3D trigger contact with phase value 0 reads [1][0][0], "OnEnterTrigger3D". A trigger
    // method gets just the other collider, a collision method the pair.
    const auto entry = kContactEntries[contact.isTrigger][contact.is2D][static_cast<int>(contact.phase)];
    if (entry)
        Forward(*entry, {contact.isTrigger ? ToValue(contact.other) : ToValue(Collision{contact.own, contact.other})});
}

void Adaptor::OnFocus(bool hasFocus) {
    // Gaining focus calls `OnFocus(true)` and then `OnPause(false)`; losing it inverts both
    // values.
    Forward("OnFocus", {hasFocus});
    Forward("OnPause", {!hasFocus});
}

}  // namespace pomari::loading
