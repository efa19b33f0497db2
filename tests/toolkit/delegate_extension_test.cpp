/*
 * Tests access to members by name through DelegateExtension, along with actions that run when a
 * scene is left and destruction requested from another thread. Purse is the subject: its coins and
 * Earn are private in C++ but registered under their names, so a test reaches them by text and
 * checks the result through the public Coins.
 */
#include "toolkit/delegate_extension.h"

#include <thread>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "toolkit/object_helper.h"

namespace pomari::toolkit {
namespace {

class Purse : public SceneScript {
public:
    // Names that are not listed here cannot be found, which a later test relies on with "notes".
    static void Describe(Type<Purse>& type) { type.Field("coins", &Purse::coins).Method("Earn", &Purse::Earn); }

    int Coins() const { return coins; }

private:
    void Earn(int amount) { coins += amount; }

    int coins = 0;
};

// Runs before the tests start, so that the class can be looked up as "Purse".
const Registration<Purse, SceneScript> kRegistration("Purse");

class DelegateExtensionTest : public test::EngineTest {
protected:
    static DelegateExtension& Reflect() { return DelegateExtension::reference(); }

    void LeaveScene() {
        AddAsset("Scenes/Next.json", R"({"objects": []})");
        // The change of scene takes place in the step that follows, not in Load.
        Scene::Load("Next");
        Step();
    }
};

TEST_F(DelegateExtensionTest, ReachesTheGivenObjectEvenWhenAnotherHasItsName) {
    Purse &first = Spawn<Purse>("twin"), &second = Spawn<Purse>("twin");
    Reflect().SetValue(first, "coins", 10);
    Reflect().field_value<int>(second)["coins"] = 20;
    // Both objects are called "twin", so a search by name would send both calls to one of them.
    // Kept apart, they end at 10 + 1 = 11 and 20 + 2 = 22.
    Reflect().InvokePrivateMethod(first, "Earn", {1});
    Reflect().InvokePrivateMethod(second, "Earn", {2});

    EXPECT_EQ(first.Coins(), 11);
    EXPECT_EQ(Reflect().GetValue<int>(second, "coins"), 22);
    EXPECT_EQ(int(Reflect().field_value<int>(first)["coins"]), 11);
    EXPECT_EQ(std::any_cast<int>(Reflect().field_value(second)["coins"].Get()), 22);
}

TEST_F(DelegateExtensionTest, CallsByClassFindTheFirstActiveObjectEachTimeAndMissesThrow) {
    Purse &first = Spawn<Purse>(), &second = Spawn<Purse>();
    Reflect().InvokePrivateMethod("Purse", "Earn", {1});
    // The first purse got 1 while active. Once it is inactive, the same call by class must search
    // again and reach the second, which gets 2 + 4 = 6.
    first.Owner().SetActive(false);
    Reflect().InvokePrivateMethod("Purse", "Earn", {2});
    Reflect().InvokePrivateMethod<Purse>("Earn", {4});
    EXPECT_EQ(first.Coins(), 1);
    EXPECT_EQ(second.Coins(), 6);

    // The four misses are an unknown class, a missing argument, an unknown field and a field read
    // as the wrong type.
    EXPECT_THROW(Reflect().InvokePrivateMethod("Wallet", "Earn", {1}), std::runtime_error);
    EXPECT_THROW(Reflect().InvokePrivateMethod("Purse", "Earn"), std::runtime_error);
    EXPECT_THROW(Reflect().GetValue<int>(first, "notes"), std::runtime_error);
    EXPECT_THROW(Reflect().GetValue<std::string>(first, "coins"), std::runtime_error);
}

TEST_F(DelegateExtensionTest, AMemberIsLookedUpOnceAScene) {
    int lookups = 0;
    Object counter;
    // A lookup shows by the line it logs, and the comparison adds 1 or 0. The counter object owns
    // the handler and is declared after lookups, so it goes first.
    log::Hook().Add(
        {&counter, [&](const LogEntry& entry) { lookups += entry.text == "add: ~p (Purse)__private__Earn"; }});
    for (int scene = 1; scene <= 2; ++scene) {
        // Two objects with the same name and class share one lookup within a scene. Leaving the
        // scene drops it, so the count equals the number of scenes.
        Reflect().InvokePrivateMethod(Spawn<Purse>("p"), "Earn", {1});
        Reflect().InvokePrivateMethod(Spawn<Purse>("p"), "Earn", {1});
        LeaveScene();
        EXPECT_EQ(lookups, scene);
    }
}

TEST_F(DelegateExtensionTest, TeardownActionsRunOnceInOrderUnlessCleaned) {
    std::string order;
    // Clears actions that may be left from before, since they would run along with these.
    DestroyDelegate::CleanDelegate();
    DestroyDelegate::CreateDelegate({&owner, [&] { order += "x"; }});
    DestroyDelegate::CleanDelegate();
    DestroyDelegate::CreateDelegate({&owner, [&] { order += "a"; }});
    DestroyDelegate::CreateDelegate({&owner, [&] { order += "b"; }});
    LeaveScene();
    // The second departure shows that the actions are gone once they have run, otherwise the order
    // would read "abab".
    LeaveScene();
    EXPECT_EQ(order, "ab");
}

TEST_F(DelegateExtensionTest, AnotherThreadCanHaveObjectsAndComponentsDestroyed) {
    const Handle<SceneObject> object = SceneObject::Create("object");
    const Handle<Purse> purse = Spawn<Purse>("kept");
    // Handles are copied into the thread. The last call passes an empty one, which must do no
    // harm.
    std::thread([=] {
        ObjectHelper::DesotryObject(object);
        ObjectHelper::DesotryObject(purse);
        ObjectHelper::DesotryObject({});
    }).join();
    // The thread has ended, yet nothing is doomed so far: the request waits for the main thread's
    // next step.
    EXPECT_FALSE(object->IsDoomed());
    Step();
    EXPECT_FALSE(object || purse);
    // Given a component, the helper destroys just that and leaves its object in place.
    EXPECT_TRUE(SceneObject::Find("kept"));
}

}  // namespace
}  // namespace pomari::toolkit
