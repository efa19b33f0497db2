/*
 * Checks how the messenger stores, matches, calls and drops listeners by message name. Listeners
 * are kept in the order they were added, and a broadcast calls them in that order, handing results
 * to a callback where they return one. The table of names is shared by all signatures, which is
 * why one test can mix Messenger<int>, Messenger<float> and Messenger<>.
 */
#include "loading/messenger.h"

#include "support/engine_test.h"

namespace pomari::loading {
namespace {

using testing::ElementsAre;
using Bus = Messenger<int>;

struct Listener : Object {
    void Hear(int value) { heard.push_back(value); }
    // Swaps itself for Hear while the broadcast that called it is still running. The negated value
    // shows which of the two methods heard it.
    void HearOnce(int value) {
        Hear(-value);
        Bus::RemoveListener("m", {this, &Listener::HearOnce});
        Bus::AddListener("m", {this, &Listener::Hear});
    }
    int Twice(int value) const { return value * 2; }

    std::vector<int> heard;
};

class MessengerTest : public test::EngineTest {
protected:
    Listener first, second;
};

TEST_F(MessengerTest, RemovingTakesOneCopyOfTheSameMethodOfTheSameObject) {
    for (Listener* listener : {&first, &first, &second}) Bus::AddListener("m", {listener, &Listener::Hear});
    Bus::Broadcast("m", 1);
    Bus::RemoveListener("m", {&first, &Listener::Hear});
    // HearOnce was never added for second, so this removes nothing: a listener matches only if
    // object and method both agree.
    Bus::RemoveListener("m", {&second, &Listener::HearOnce});
    Bus::Broadcast("m", 2);

    EXPECT_THAT(first.heard, ElementsAre(1, 1, 2));
    EXPECT_THAT(second.heard, ElementsAre(1, 2));
}

TEST_F(MessengerTest, ChangesDuringABroadcastCountFromTheNextOne) {
    Bus::AddListener("m", {&first, &Listener::HearOnce});
    Bus::AddListener("m", {&second, &Listener::Hear});
    Bus::Broadcast("m", 1);
    Bus::Broadcast("m", 2);

    // The first broadcast reaches HearOnce alone, giving -1; Hear, added during it, first hears
    // the 2.
    EXPECT_THAT(first.heard, ElementsAre(-1, 2));
    EXPECT_THAT(second.heard, ElementsAre(1, 2));
}

TEST_F(MessengerTest, ANameKeepsOneSignatureForAsLongAsItHasListeners) {
    auto mortal = std::make_unique<Listener>();
    Bus::AddListener("m", {mortal.get(), &Listener::Hear});
    // The int listener fixes the signature of the name, so adding one without parameters or
    // broadcasting a float throws.
    EXPECT_THROW(Messenger<>::AddListener("m", [] {}), MessengerInternal::ListenerException);
    EXPECT_THROW(Messenger<float>::Broadcast("m", 1), MessengerInternal::BroadcastException);

    // Destroying the object ends its registration. The name is then free, and a broadcast without
    // parameters no longer throws.
    mortal.reset();
    Messenger<>::Broadcast("m", MessengerMode::DONT_REQUIRE_LISTENER);
    EXPECT_FALSE(WasLogged("no listener"));
    Messenger<>::Broadcast("m");
    EXPECT_TRUE(WasLogged("Broadcasting message m but no listener found."));
}

TEST_F(MessengerTest, AHandlersErrorReachesTheBroadcasterAndEndsTheBroadcast) {
    Bus::AddListener("m", [](int) { throw std::logic_error("broken"); });
    // Added second, so it would be called after the throwing handler and hears nothing.
    Bus::AddListener("m", {&first, &Listener::Hear});

    EXPECT_THROW(Bus::Broadcast("m", 1), std::logic_error);
    EXPECT_THAT(first.heard, ElementsAre());
}

TEST_F(MessengerTest, ResultsAreHandedOverInOrder) {
    Bus::AddListener<int>("m", {&first, &Listener::Twice});
    Bus::AddListener<int>("m", [](int value) { return value + 1; });
    // With 5 the listeners return 10 and 6, handed over in the order they were added.
    Bus::Broadcast<int>("m", 5, [&](int result) { first.Hear(result); });

    EXPECT_THAT(first.heard, ElementsAre(10, 6));
}

TEST_F(MessengerTest, OnlyTheAppsOwnMessagesSurviveTheEndOfALesson) {
    const char* names[] = {"Main_Kept", "main_dropped", "IndexChange"};
    for (const char* name : names) Bus::AddListener(name, {&first, &Listener::Hear});
    Messenger<>::RemoveAllListener();
    // Each name is broadcast with its index, so a lone 0 means that only Main_Kept still had a
    // listener.
    for (int i = 0; i < 3; ++i) Bus::Broadcast(names[i], i);

    EXPECT_THAT(first.heard, ElementsAre(0));
}

}  // namespace
}  // namespace pomari::loading
