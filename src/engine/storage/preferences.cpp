/*
 * Keeps small settings in one JSON object in memory and writes it back as a whole. `Open` must
 * come first, as it sets the path that `Save` writes to; setters and `Remove` only mark the object
 * as changed. The state is shared by all callers without a lock, so calls must not overlap.
 */
#include "engine/storage/preferences.h"

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pomari {
namespace {

std::string file;
Json values = Json::object();
bool changed = false;

template <class T>
T Get(const std::string& key, T fallback, bool (Json::*hasType)() const) {
    const auto found = values.find(key);
    // The type is checked before `get`, which would convert between kinds of numbers and throw for
    // a string read as a number.
    return found != values.end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

void Set(const std::string& key, Json value) {
    Json& stored = values[key];
    // JSON numbers compare by value, so 1 equals 1.0; without the type check a float would not
    // replace an equal integer, and `GetFloat` would go on giving the fallback. A new key starts
    // as null and so differs.
    if (stored.type() == value.type() && stored == value) return;
    stored = std::move(value);
    changed = true;
}

}  // namespace

void Preferences::Open(std::string path) {
    file = std::move(path);
    values = Json::object();
    changed = false;
    const auto text = files::Read(file);
    if (!text) return;
    try {
        // Valid JSON of another kind, such as a list, is dropped, since keys can be set only in an
        // object.
        if (Json stored = ParseJson(*text); stored.is_object()) values = std::move(stored);
    } catch (const Error&) {
        log::Warning("{} is damaged; starting with empty preferences", file);
    }
}

void Preferences::Save() {
    // The flag is cleared first, so a failed write is not repeated until something changes again.
    if (std::exchange(changed, false)) Guard([] { files::WriteByRename(file, ToText(values) + "\n"); });
}

int Preferences::GetInt(const std::string& key, int fallback) { return Get(key, fallback, &Json::is_number_integer); }

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback, &Json::is_number_float);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &Json::is_string);
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool Preferences::Has(const std::string& key) { return values.contains(key); }
void Preferences::Remove(const std::string& key) { changed |= values.erase(key) > 0; }

}  // namespace pomari
