#include "engine/storage/protected_storage.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/engine_test.h"

namespace pomari {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// A keyring whose first write waits until the test lets it through.
class HeldKeyring : public Keyring {
public:
    explicit HeldKeyring(std::map<std::string, std::string> secrets) : secrets(std::move(secrets)) {}

    std::map<std::string, std::string> ReadAll(const std::string&) override { return secrets; }

    void Write(const std::string&, const std::string& key, const std::string& value) override {
        std::unique_lock lock(mutex);
        started.notify_all();
        if (startedWrites++ == 0 && !released.wait_for(lock, std::chrono::seconds(10), [this] { return isReleased; }))
            heldTooLong = true;
        writes.emplace_back(key, value);
    }

    /// Once the first write is held, gives the later ones time to overtake it if they can.
    void ReleaseSoon() {
        std::unique_lock lock(mutex);
        started.wait_for(lock, std::chrono::seconds(10), [this] { return startedWrites > 0; });
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lock.lock();
        isReleased = true;
        released.notify_all();
    }

    std::map<std::string, std::string> secrets;
    std::vector<std::pair<std::string, std::string>> writes;
    bool heldTooLong = false;

private:
    std::mutex mutex;
    std::condition_variable started;
    std::condition_variable released;
    bool isReleased = false;
    int startedWrites = 0;
};

using ProtectedStorageTest = test::EngineTest;

TEST_F(ProtectedStorageTest, WritesAnswerAtOnceAndReachTheKeyringInOrderBeforeTheEngineEnds) {
    auto keyring = std::make_shared<HeldKeyring>(std::map<std::string, std::string>{{"token", "old"}});
    ProtectedStorage::Open(dataFolder.Path(), keyring);
    EXPECT_EQ(ProtectedStorage::GetString("token"), "old");
    EXPECT_EQ(ProtectedStorage::GetString("missing"), "");

    // The first write holds the keyring, so a later one could only overtake it on another worker.
    ProtectedStorage::SetString("token", "first");
    ProtectedStorage::SetString("token", "second");
    ProtectedStorage::SetString("other", "kept");
    ProtectedStorage::SetString("token", "");
    EXPECT_EQ(ProtectedStorage::GetString("token"), "");
    EXPECT_EQ(ProtectedStorage::GetString("other"), "kept");

    keyring->ReleaseSoon();
    engine.reset();
    EXPECT_FALSE(keyring->heldTooLong);
    EXPECT_THAT(keyring->writes,
                ElementsAre(Pair("token", "first"), Pair("token", "second"), Pair("other", "kept"), Pair("token", "")));
}

}  // namespace
}  // namespace pomari
