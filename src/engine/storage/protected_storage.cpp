#include "engine/storage/protected_storage.h"

#include <libsecret/secret.h>

#include <map>

#include "engine/core/log.h"
#include "engine/net/url.h"
#include "engine/storage/preferences.h"

namespace pomari {
namespace {

const SecretSchema kSchema{"app.pomari.Secret",
                           SECRET_SCHEMA_NONE,
                           {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::string folder;
bool hasKeyring = false;
// The keyring is another process, so it is asked only once for each key.
std::map<std::string, std::string> known;

void DropKeyringOn(GError* error) {
    if (!error) return;
    log::Info("No keyring, so a sign-in lasts only for this run: {}", error->message);
    g_error_free(error);
    hasKeyring = false;
}

std::string ReadKeyring(const std::string& key) {
    if (!hasKeyring) return {};
    GError* error = nullptr;
    gchar* secret =
        secret_password_lookup_sync(&kSchema, nullptr, &error, "folder", folder.c_str(), "key", key.c_str(), nullptr);
    DropKeyringOn(error);
    std::string value = secret ? secret : "";
    secret_password_free(secret);
    return value;
}

void WriteKeyring(const std::string& key, const std::string& value) {
    if (!hasKeyring) return;
    GError* error = nullptr;
    if (value.empty()) {
        secret_password_clear_sync(&kSchema, nullptr, &error, "folder", folder.c_str(), "key", key.c_str(), nullptr);
    } else {
        secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Pomari", value.c_str(), nullptr, &error,
                                   "folder", folder.c_str(), "key", key.c_str(), nullptr);
    }
    DropKeyringOn(error);
}

void Remember(const std::string& key, const std::string& value) {
    known[key] = value;
    log::Conceal(value);
    log::Conceal(url::Escape(value));
}

}  // namespace

void ProtectedStorage::Open(std::string dataFolder, bool useKeyring) {
    folder = std::move(dataFolder);
    hasKeyring = useKeyring;
    known.clear();
}

std::string ProtectedStorage::GetString(const std::string& key) {
    if (Preferences::Has(key)) SetString(key, Preferences::GetString(key));
    if (!known.contains(key)) Remember(key, ReadKeyring(key));
    return known[key];
}

void ProtectedStorage::SetString(const std::string& key, const std::string& value) {
    Preferences::Remove(key);
    if (const auto old = known.find(key); old != known.end() && old->second == value) return;
    Remember(key, value);
    WriteKeyring(key, value);
}

}  // namespace pomari
