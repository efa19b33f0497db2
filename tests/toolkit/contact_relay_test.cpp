/*
 * Tests that contacts between two colliders are relayed to the static events for their kind: 2D or
 * 3D, trigger or collision. Each case puts both listeners on one object, lets a second one overlap
 * it, moves that one away, and compares a transcript of enter, stay and exit.
 */
#include "toolkit/contact_relay.h"

#include "engine/core/format.h"
#include "support/engine_test.h"

namespace pomari::toolkit {
namespace {

using ContactRelayTest = test::EngineTest;

TEST_F(ContactRelayTest, EachKindOfContactReachesItsOwnEventsUntilAListenerIsDestroyed) {
    using T = TriggerEventSystem;
    using C = CollisionEventSystem;
    const struct {
        const char* collider;
        bool isTrigger;
        std::array<ReciverEvent*, 3> events;
    } cases[] = {
        {"BoxCollider2D", true, {&T::TriggerEnter2D, &T::TriggerStay2D, &T::TriggerExit2D}},
        {"BoxCollider3D", true, {&T::TriggerEnter, &T::TriggerStay, &T::TriggerExit}},
        {"BoxCollider2D", false, {&C::CollisionEnter2D, &C::CollisionStay2D, &C::CollisionExit2D}},
        {"BoxCollider3D", false, {&C::CollisionEnter, &C::CollisionStay, &C::CollisionExit}},
    };
    for (const auto& [collider, isTrigger, events] : cases) {
        const auto make = [&, type = collider, flag = isTrigger](const char* name) {
            return Build(Format(R"({{"name": "{}", "components": {{"{}": {{"isTrigger": {}}}}}}})", name, type, flag));
        };
        // Neither object is given a position, so they overlap from the start.
        const auto sender = make("sender"), other = make("other");
        sender->Add<UniversalTriggerListener>();
        sender->Add<UniversalCollisionListener>();
        std::string heard;
        for (size_t phase = 0; phase < events.size(); ++phase) {
            // The phase is copied because the loop changes it before the events are raised. An
            // entry reads phase, sender, target and x, as in "2sender>other@9".
            events[phase]->Add({&owner, [&, phase](Handle<SceneObject> from, const UniversalEventArgs& args) {
                                    heard +=
                                        Format("{}{}>{}@{} ", phase, from->name, args.target->name, args.position.x);
                                    // Removes the collider of the other object from within the
                                    // exit event, which is checked below.
                                    if (phase == 2) args.Destory<Collider>();
                                }});
        }
        Step(2);
        other->SetPosition({9, 0, 0});
        Step();
        EXPECT_EQ(heard, "0sender>other@0 1sender>other@0 2sender>other@9 ") << collider << isTrigger;
        EXPECT_FALSE(other->Get<Collider>());

        sender->Destroy();
        Step();
        // The handlers belong to the test's owner, which is still alive, so it is the end of the
        // sender's listeners that empties the events. The handlers also refer to heard, which ends
        // with this case.
        for (const ReciverEvent* event : events) EXPECT_TRUE(event->IsEmpty());
    }
}

}  // namespace
}  // namespace pomari::toolkit
