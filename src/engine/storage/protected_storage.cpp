/*
 * Keeps secrets in memory and mirrors them to a keyring in the background. `Open` queues one read
 * of everything stored, and the first `GetString` or `SetString` waits for it; later reads come
 * from memory, and writes are queued behind it. `KeyringQueue` carries the calls to another thread
 * in order, so a slow keyring holds up the caller only during that first wait.
 */
#include "engine/storage/protected_storage.h"

#include <libsecret/secret.h>

#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>

#include "engine/core/dispatcher.h"
#include "engine/core/log.h"
#include "engine/net/url.h"
#include "engine/storage/preferences.h"

namespace pomari {
namespace {

// Secrets are filed under both folder and key, so different data folders can use one keyring
// without seeing each other's entries.
const SecretSchema kSchema{"app.pomari.Secret",
                           SECRET_SCHEMA_NONE,
                           {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// The first error switches this keyring off for good: later reads give nothing and later writes do
// nothing.
class SystemKeyring : public Keyring {
public:
    std::map<std::string, std::string> ReadAll(const std::string& folder) override {
        std::map<std::string, std::string> secrets;
        if (!available) return secrets;
        GError* error = nullptr;
        // Without the first flag the search would stop at one match; the second asks for locked
        // items to be unlocked. The secrets themselves are fetched one by one below.
        GList* items = secret_password_search_sync(
            &kSchema, static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), nullptr, &error,
            "folder", folder.c_str(), nullptr);
        DropOn(error);
        for (GList* item = items; item; item = item->next) {
            auto* retrievable = static_cast<SecretRetrievable*>(item->data);
            GHashTable* attributes = secret_retrievable_get_attributes(retrievable);
            // Points into the attribute table, which must therefore live until the key has been
            // copied into the map.
            const auto* key = static_cast<const gchar*>(g_hash_table_lookup(attributes, "key"));
            SecretValue* value = secret_retrievable_retrieve_secret_sync(retrievable, nullptr, &error);
            DropOn(error);
            if (key && value) secrets[key] = secret_value_get_text(value) ? secret_value_get_text(value) : "";
            if (value) secret_value_unref(value);
            g_hash_table_unref(attributes);
        }
        g_list_free_full(items, g_object_unref);
        return secrets;
    }

    void Write(const std::string& folder, const std::string& key, const std::string& value) override {
        if (!available) return;
        GError* error = nullptr;
        // An empty value deletes the entry. Nothing is lost by that, as `GetString` answers "" for
        // an unknown key.
        if (value.empty()) {
            secret_password_clear_sync(&kSchema, nullptr, &error, "folder", folder.c_str(), "key", key.c_str(),
                                       nullptr);
        } else {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Pomari", value.c_str(), nullptr, &error,
                                       "folder", folder.c_str(), "key", key.c_str(), nullptr);
        }
        DropOn(error);
    }

private:
    // Takes the pointer by reference because clearing must also reset it to null: GLib expects
    // that of an error variable before the next call uses it.
    void DropOn(GError*& error) {
        if (!error) return;
        if (available) log::Info("No keyring, so a sign-in lasts only for this run: {}", error->message);
        g_clear_error(&error);
        available = false;
    }

    bool available = true;  // Only the storage's one job at a time touches it.
};

/// The keyring calls of one opened folder, run by one job at a time in the order asked.
class KeyringQueue : public std::enable_shared_from_this<KeyringQueue> {
public:
    KeyringQueue(std::string folder, std::shared_ptr<Keyring> keyring)
        : folder(std::move(folder)), keyring(std::move(keyring)) {}

    std::future<std::map<std::string, std::string>> ReadAll() {
        // Shared because `std::function` needs a callable that can be copied, and a promise can
        // only be moved.
        auto promise = std::make_shared<std::promise<std::map<std::string, std::string>>>();
        Add([promise](Keyring& keyring, const std::string& folder) {
            try {
                promise->set_value(keyring.ReadAll(folder));
            } catch (...) {
                // Whoever waits gets an empty map instead of an exception or an endless wait,
                // while the failure itself goes on to the caller of this job.
                promise->set_value({});
                throw;
            }
        });
        return promise->get_future();
    }

    void Write(const std::string& key, const std::string& value) {
        // Copies key and value, since the call runs later and on another thread.
        Add([key, value](Keyring& keyring, const std::string& folder) { keyring.Write(folder, key, value); });
    }

private:
    using Call = std::function<void(Keyring&, const std::string&)>;

    void Add(Call call) {
        const std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
        // Only the call that finds no job running starts one. `Next` clears the flag under the
        // same lock in which it sees the queue empty, so no call can slip in between and be left
        // behind.
        if (std::exchange(running, true)) return;
        // The job holds the queue itself, so calls already asked for still run after `Open` has
        // put another queue in its place.
        dispatcher::RunAsync([self = shared_from_this()] { self->RunAll(); });
    }

    // The mutex is held only inside `Next`, so calls can be added while the keyring is at work.
    void RunAll() {
        while (const std::optional<Call> call = Next()) Guard([&] { (*call)(*keyring, folder); }, "keyring");
    }

    std::optional<Call> Next() {
        const std::lock_guard lock(mutex);
        if (calls.empty()) {
            running = false;
            return std::nullopt;
        }
        Call call = std::move(calls.front());
        calls.pop_front();
        return call;
    }

    const std::string folder;
    const std::shared_ptr<Keyring> keyring;
    std::mutex mutex;
    std::deque<Call> calls;
    bool running = false;
};

// Main thread only.
std::shared_ptr<KeyringQueue> queue;
// Valid from `Open` until its result has been taken in.
std::future<std::map<std::string, std::string>> firstRead;
std::map<std::string, std::string> known;

void Remember(const std::string& key, const std::string& value) {
    known[key] = value;
    // A secret with characters such as "/" looks different inside a URL, so both spellings are
    // registered.
    log::Conceal(value);
    log::Conceal(url::Escape(value));
}

/// Takes in what the keyring held at the start, under what has been written since.
void AwaitFirstRead() {
    // `get` blocks until the read is done and leaves the future invalid, so later calls return
    // here at once.
    if (!firstRead.valid()) return;
    for (const auto& [key, value] : firstRead.get()) {
        if (!known.contains(key)) Remember(key, value);
    }
}

}  // namespace

std::shared_ptr<Keyring> Keyring::System() { return std::make_shared<SystemKeyring>(); }

void ProtectedStorage::Open(std::string dataFolder, std::shared_ptr<Keyring> keyring) {
    known.clear();
    firstRead = {};
    // Without a keyring the values live only in memory.
    queue = keyring ? std::make_shared<KeyringQueue>(std::move(dataFolder), std::move(keyring)) : nullptr;
    if (queue) firstRead = queue->ReadAll();
}

std::string ProtectedStorage::GetString(const std::string& key) {
    // Moves a value that still lies in the preferences over to here: `SetString` removes it there
    // and stores it.
    if (Preferences::Has(key)) SetString(key, Preferences::GetString(key));
    AwaitFirstRead();
    // Recorded as empty, so that setting "" later counts as no change and asks nothing of the
    // keyring.
    if (!known.contains(key)) Remember(key, "");
    return known[key];
}

void ProtectedStorage::SetString(const std::string& key, const std::string& value) {
    // A value left there would replace the new one at the next `GetString`.
    Preferences::Remove(key);
    AwaitFirstRead();
    // Needs the first read taken in, so that an unchanged value causes no write to the keyring.
    if (const auto old = known.find(key); old != known.end() && old->second == value) return;
    Remember(key, value);
    if (queue) queue->Write(key, value);
}

}  // namespace pomari
